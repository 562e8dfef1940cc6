#pragma once
// A family declared on the screen kit, as an area declares its own: the
// "gadget" record (title, code, price, active flag, note), its list and
// filter, its engine declaration on the stand-in's "/gadgets" collection,
// its list screen, its card and its picker, and the stand-in collection with
// its list filter. The screens state what they show and nothing else.
#include "controllers/Controller.Broker.Entity.h"
#include "core/Core.Common.h"
#include "core/Core.Strings.h"
#include "core/Model.BaseList.h"
#include "core/Model.Record.h"
#include "fake_service/FakeService.h"
#include "filters/Filter.ListBase.h"
#include "views/base/View.Base.Card.Of.h"
#include "views/base/View.Base.FindV2.Entity.h"
#include "views/base/View.Base.FindV2.Of.h"
#include "views/base/grid/View.Base.Grid.Of.h"

#include <string>

// ---- record, list, filter --------------------------------------------------

class TGadget : public TRecordOf<TGadget>
{
    CORVANTA_DATA_CLASS(TGadget)
    CORVANTA_FIELD(std::int64_t, Id, -1)
    CORVANTA_FIELD(QString, Title, QString())
    CORVANTA_FIELD(QString, Code, QString())
    CORVANTA_FIELD(double, Price, 0)
    CORVANTA_FIELD(bool, IsActive, false)
    CORVANTA_FIELD(QString, Note, QString())

public:
    // The note travels only under "#note#": the card does not edit it.
    static const TJsonFields<TGadget> &Fields()
    {
        using F = TJsonFields<TGadget>;
        static const F fields{
            F::Field(u"id", &TGadget::FId, TJsonRead::Int64Id, TJsonWrite::Never),
            F::Field(u"title", &TGadget::FTitle, TJsonRead::Text, TJsonWrite::Always, u"#base#"),
            F::Field(u"code", &TGadget::FCode, TJsonRead::Text, TJsonWrite::Always, u"#base#"),
            F::Field(u"price", &TGadget::FPrice, TJsonRead::Number, TJsonWrite::Always, u"#base#"),
            F::Field(u"is_active", &TGadget::FIsActive, TJsonRead::JsonBoolean, TJsonWrite::Always, u"#base#"),
            F::Field(u"note", &TGadget::FNote, TJsonRead::Text, TJsonWrite::NullWhenEmpty, u"#note#"),
        };
        return fields;
    }
};

CORVANTA_DECLARE_EXCEPTION(EGadgetsError, Exception)

class TGadgets : public TBaseListOf<TGadget, EGadgetsError>
{
    CORVANTA_DATA_CLASS(TGadgets)
};

class TFilterGadgets : public TFilterOf<TFilterGadgets>
{
public:
    static constexpr char ClassName[] = "TFilterGadgets";
    CORVANTA_FILTER_FIELD(QString, Title, QString())
    CORVANTA_FILTER_FIELD(QString, Code, QString())
    CORVANTA_FILTER_FIELD(QString, SortBy, QString())
    CORVANTA_FILTER_FIELD(bool, IsSortAsc, true)

    void SetSort(const QString &ASortBy, bool AIsAsc)
    {
        SetSortBy(ASortBy);
        SetIsSortAsc(AIsAsc);
    }
};

// ---- engine declaration ----------------------------------------------------

struct TGadgetEntity : TBrokerEntity<TGadget, TGadgets, TFilterGadgets>
{
    static constexpr char Name[] = "Gadget";
    static constexpr char Names[] = "Gadgets";
    static constexpr char Path[] = "/gadgets";
    static constexpr char Wrapper[] = "gadget";
    static constexpr TBrokerSuccessTest SuccessTest = TBrokerSuccessTest::Boolean;

    static const TJsonFields<TGadget> &Fields() { return TGadget::Fields(); }
    static QString Query(const TFilterGadgets &AFilter)
    {
        QString query = TFilterListBase::TextToHttpsParam(AFilter.Title(), QStringLiteral("filter_title")) +
                        TFilterListBase::TextToHttpsParam(AFilter.Code(), QStringLiteral("filter_code"));
        if (!AFilter.SortBy().isEmpty())
            query += QStringLiteral("&sort_by=") + PercentEncode(AFilter.SortBy()) + QStringLiteral("&sort_order=") +
                     (AFilter.IsSortAsc() ? QStringLiteral("asc") : QStringLiteral("desc"));
        return query;
    }
};

// ---- screens ---------------------------------------------------------------

class TViewGadgets : public TViewGridOf<TGadgetEntity>
{
    CORVANTA_VIEW_CLASS(TViewGadgets)

public:
    explicit TViewGadgets(TBroker *ABroker)
        : TViewGridOf(ABroker,
                      {
                          {u"title", u"Название", 320, TGridValueKind::Text, Value(&TGadget::Title), u"title",
                           &TFilterGadgets::SetTitle, TGridColumnVisibility::AlwaysVisible},
                          {u"code", u"Код", 140, TGridValueKind::Text, Value(&TGadget::Code), u"code",
                           &TFilterGadgets::SetCode},
                          {u"price", u"Цена", 140, TGridValueKind::Money, Value(&TGadget::Price), u"price"},
                          {u"is_active", u"Активен", 100, TGridValueKind::Check, Value(&TGadget::IsActive)},
                          {u"note", u"Примечание", 360, TGridValueKind::Text, Value(&TGadget::Note)},
                      })
    {
    }

    static QString TranslateTitleItem() { return QStringLiteral("gadgets_title"); }

protected:
    void ApplySort(TFilterGadgets &AFilter, const QString &AKey, bool AIsAsc) const override
    {
        AFilter.SetSort(AKey, AIsAsc);
    }
};

class TViewGadget : public TViewCardOf<TGadgetEntity>
{
    CORVANTA_VIEW_CLASS(TViewGadget)

public:
    explicit TViewGadget(TBroker *ABroker) : TViewCardOf(ABroker)
    {
        EditTitle = BindText("EditTitle", u"Название", &TGadget::Title, &TGadget::SetTitle);
        EditCode = BindText("EditCode", u"Код", &TGadget::Code, &TGadget::SetCode);
        EditPrice = BindNumber("EditPrice", u"Цена", &TGadget::Price, &TGadget::SetPrice);
        CheckBoxIsActive = BindCheck("CheckBoxIsActive", u"Активен", &TGadget::IsActive, &TGadget::SetIsActive);
    }

    QLineEdit *EditTitle = nullptr;
    QLineEdit *EditCode = nullptr;
    QLineEdit *EditPrice = nullptr;
    QCheckBox *CheckBoxIsActive = nullptr;

protected:
    QString CardTitle() const override { return QStringLiteral("ГАДЖЕТ"); }
    QString SaveMask() const override { return QStringLiteral("#base#"); }
    QString CheckBeforeSave() const override
    {
        return Trim(EditTitle->text()).isEmpty() ? QStringLiteral("#title_empty") : QString();
    }
    QString CardErrorText(const QString &AKey) const override
    {
        if (AKey == u"title_empty")
            return QStringLiteral("Укажите название");
        return TViewCardOf::CardErrorText(AKey);
    }
};

struct TGadgetsFindDecl : TFindV2EntityDecl<TGadgetEntity>
{
    static QString ItemTitle(const TGadget &AItem) { return AItem.Title(); }
};

class TViewGadgetsFind : public TViewFindV2Of<TGadgetsFindDecl>
{
    CORVANTA_VIEW_CLASS(TViewGadgetsFind)

public:
    using TViewFindV2Of::TViewFindV2Of;
};

inline CORVANTA_VIEW_CLASS_IMPL(TViewGadgets, TViewBaseGridBound)
inline CORVANTA_VIEW_CLASS_IMPL(TViewGadget, TViewBaseCard)
inline CORVANTA_VIEW_CLASS_IMPL(TViewGadgetsFind, TViewBaseFindV2)

// ---- stand-in collection ---------------------------------------------------

// "/gadgets" with ACount records "Gadget 001" ... (ids from 1, codes "G-001"
// ..., every third one inactive), filtered by "filter_title" and
// "filter_code" (contained in the field).
inline void AddGadgets(FakeService &AService, int ACount)
{
    AService.AddCollection("/gadgets", "gadget");
    AService.SetListFilter("/gadgets", [](const FakeObject &ARecord, const FakeRequest &ARequest) {
        for (const char *field : {"title", "code"}) {
            const std::string wanted = ARequest.Param(std::string("filter_") + field);
            if (!wanted.empty() && ARecord.Text(field).find(wanted) == std::string::npos)
                return false;
        }
        return true;
    });
    for (int i = 1; i <= ACount; ++i) {
        const QString number = QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
        const QString json = QStringLiteral(R"({"title":"Gadget %1","code":"G-%1","price":%2,"is_active":%3,"note":"note %1"})")
                                 .arg(number, QString::number(100 * i + 0.5, 'f', 2),
                                      i % 3 == 0 ? QStringLiteral("false") : QStringLiteral("true"));
        AService.AddRecord("/gadgets", json.toStdString());
    }
}
