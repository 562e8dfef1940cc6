#pragma once
// A country as the service names it: id, code ("RU") and title. A plain
// value without a lock: its owner's lock guards it.
#include <QString>
#include <cstdint>

class TCountry
{
public:
    static QString StaticClassName() { return QStringLiteral("TCountry"); }

    std::int64_t Id() const { return FId; }
    void SetId(std::int64_t AValue) { FId = AValue; }
    QString Code() const { return FCode; }
    void SetCode(const QString &AValue) { FCode = AValue; }
    QString Title() const { return FTitle; }
    void SetTitle(const QString &AValue) { FTitle = AValue; }

    // Id -1, empty code and title.
    void Clear();
    // Clears, then copies ASource (null: only clears). 0, or -1 / -2 (out of
    // memory) after a logged failure, this object then cleared.
    int Assign(const TCountry *ASource);

private:
    std::int64_t FId = -1;
    QString FCode;
    QString FTitle;
};
