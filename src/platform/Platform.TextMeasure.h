#pragma once
// How much room a text needs in a given font: pop-up messages and views size
// themselves with it.
#include <QFont>
#include <QString>

enum class TTextTrimming { None, Character, Word };

struct TTextSettings
{
    QFont Font;
    Qt::Alignment HorzAlign = Qt::AlignLeft;
    Qt::Alignment VertAlign = Qt::AlignTop;
    bool WordWrap = false;
    // With trimming, a line wider than the room is cut to it.
    TTextTrimming Trimming = TTextTrimming::None;
};

struct TTextSize
{
    double Width = 0;
    double Height = 0;
};

// The size of the text followed by one "." (so an empty text measures one
// line), laid out within AMaxWidth (65535 when below 1) in ASettings' font,
// a tenth of a point larger, or the application font when ASettings is null.
TTextSize MeasureText(const QString &AText, const TTextSettings *ASettings, double AMaxWidth);
double MeasureTextHeight(const QString &AText, const TTextSettings *ASettings, double AMaxWidth);
double MeasureTextWidth(const QString &AText, const TTextSettings *ASettings, double AMaxWidth);
