#pragma once
// TViewSubordinateCard: a small card of one subordinate for other screens to
// embed: full name, round photo (from the download cache, once the list task
// has fetched it), job and, when enabled, the coming birthday with the age
// reached on it ("20 января", "36 лет"). A click on the card calls OnProfile.
// It is created directly by its host and registered nowhere.
#include "core/Core.DateTime.h"
#include "views/base/View.Base.h"

#include <functional>
#include <memory>

class QLabel;
class TSubordinate;

class TViewSubordinateCard : public TViewBase
{
    CORVANTA_VIEW_CLASS(TViewSubordinateCard)

public:
    explicit TViewSubordinateCard(TBroker *ABroker);
    ~TViewSubordinateCard() override;

    static constexpr int WidthWithBirthday = 360;
    static constexpr int WidthWithoutBirthday = 280;

    // ---- components ----
    QFrame *RectangleCard = nullptr;
    QLabel *LabelTitle = nullptr;
    QWidget *LayoutPhoto = nullptr;
    QLabel *ImagePhotoEmpty = nullptr;
    QLabel *CirclePhoto = nullptr;
    QLabel *LabelJob = nullptr;
    QWidget *LayoutBirthday = nullptr;
    QLabel *LabelDate = nullptr;
    QLabel *LabelAge = nullptr;

    // ---- properties ----
    const TSubordinate &Subordinate() const { return *FSubordinate; }
    // Copies the record (null clears it) and redraws the card.
    void SetSubordinate(const TSubordinate *AValue);
    bool IsBirthdayEnabled() const { return FIsBirthdayEnabled; }
    // 360 wide with the birthday part, 280 without it.
    void SetIsBirthdayEnabled(bool AValue);
    bool IsProfileEnabled() const { return FIsProfileEnabled; }
    void SetIsProfileEnabled(bool AValue);
    using TProfileEvent = std::function<void(TViewSubordinateCard *ASender)>;
    void SetOnProfile(TProfileEvent AValue) { FOnProfile = std::move(AValue); }

    // "5 марта": the day and the month in the genitive; empty for no date (up to 1).
    static QString BirthdayText(TDateTime ABirthday);
    // The age reached on the coming birthday (today's if it is today), never below 0.
    static int ComingAge(TDateTime ABirthday, TDate AToday);
    // "24 года", "101 год"; above 101 "102 г.".
    static QString AgeText(int AAge);

    // ---- from the base ----
    void InitializeView() override;
    void ScreenTasks(RViewBase &ANewView) override;
    void DisableClicks() override;
    void EnableClicks() override;
    // A click on the card (what the mouse does): OnProfile, when assigned.
    void ProfileClick();

protected:
    bool eventFilter(QObject *AWatched, QEvent *AEvent) override;

private:
    void CreateComponents();
    void Redraw();
    // The cached photo into the circle once it is there.
    void UpdatePhoto();

    std::unique_ptr<TSubordinate> FSubordinate;
    bool FIsBirthdayEnabled = false;
    bool FIsProfileEnabled = false;
    TProfileEvent FOnProfile;
};
