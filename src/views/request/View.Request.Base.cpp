#include "views/request/View.Request.Base.h"

#include "core/Core.Strings.h"
#include "models/requests/Model.Request.Kinds.h"
#include "views/base/View.Base.Build.h"
#include "views/base/View.Translate.h"

#include <QLabel>

CORVANTA_VIEW_CLASS_IMPL(TViewRequestBase, TViewBase)

using namespace ViewBuild;

TViewRequestBase::TViewRequestBase(TBroker *ABroker) : TViewBase(ABroker), FRequest(std::make_unique<TRequest>())
{
    PanelArea = MakePanelArea(Container());
    MakeScreenHeader(PanelArea, "LayoutHeader", QString(), SpeedButtonBookmark, LabelHeaderTitle);
    LabelRequestTitle = MakeChild<QLabel>(PanelArea, "LabelRequestTitle");
    SetStyleName(LabelRequestTitle, QStringLiteral("labelstyle"));
    // The service's texts show as they are, never as markup.
    LabelRequestTitle->setTextFormat(Qt::PlainText);
    Place(LabelRequestTitle, TAlignLayout::Top, QMargins(10, 10, 10, 0), 0, 30);
}

TViewRequestBase::~TViewRequestBase() = default;

void TViewRequestBase::SetRequest(const TRequest *AValue)
{
    FRequest = AValue ? CopyRequestOfKind(*AValue) : std::make_unique<TRequest>();
    const QString kind = FRequest->RequestType();
    LabelHeaderTitle->setText(TranslateText(kind, kind).toUpper());
    const QString number = FRequest->Number();
    LabelRequestTitle->setText(number.isEmpty() ? FRequest->Title()
                                                : QStringLiteral("№ ") + number + QStringLiteral(" ") + FRequest->Title());
}

QString TViewRequestBase::BookmarkTitle() const { return Trim(LabelHeaderTitle->text()); }
