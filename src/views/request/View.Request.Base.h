#pragma once
// TViewRequestBase: the base of every request kind's card. The card holds
// its own copy of the request it shows, an object of the kind's class (the
// requests list fetched it whole, with every step), and heads the screen
// with the kind's title and the request's number and title.
#include "views/base/View.Base.h"

#include <memory>

class QFrame;
class QLabel;
class QToolButton;
class TRequest;

class TViewRequestBase : public TViewBase
{
    CORVANTA_VIEW_CLASS(TViewRequestBase)

public:
    explicit TViewRequestBase(TBroker *ABroker);
    ~TViewRequestBase() override;

    // ---- components ----
    QFrame *PanelArea = nullptr;
    QToolButton *SpeedButtonBookmark = nullptr;
    QLabel *LabelHeaderTitle = nullptr;
    QLabel *LabelRequestTitle = nullptr;

    // The request shown; never null.
    const TRequest *Request() const { return FRequest.get(); }
    // Takes a copy in the kind's class and shows its heading.
    void SetRequest(const TRequest *AValue);

    QString BookmarkTitle() const override;

private:
    std::unique_ptr<TRequest> FRequest;
};
