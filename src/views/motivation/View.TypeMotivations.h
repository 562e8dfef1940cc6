#pragma once
// The motivation types screen ("ТИПЫ МОТИВАЦИОННЫХ СИСТЕМ"): one page of a
// tenant's motivation types with the name (edited in place, searched and
// sorted in its header), the settings button, the visibility check box and a
// delete button. "+" adds an unnamed hidden type and opens its name for
// typing; a new name or visibility goes to the service at once. The right
// "type_motivations" with data access and view opens "+", the editing and
// the delete column; a service administrator holding it also chooses the
// tenant. The settings button works for everyone: it reads the type with its
// settings and opens the type's card, which takes SelectedTypeMotivation. A
// delete asks, and the service alone decides; a confirmed delete takes the
// row off the page without a reload.
#include "controllers/type_motivation/Controller.TypeMotivation.h"
#include "views/base/grid/View.Base.Grid.Tenant.Of.h"

#include <memory>

class TViewTypeMotivations : public TViewGridTenantOf<TTypeMotivationEntity>
{
    CORVANTA_VIEW_CLASS(TViewTypeMotivations)

public:
    static const QString OptionsColumn;
    // The card the settings button opens (registered by its own area).
    static constexpr char CardClassName[] = "TViewTypeMotivation";

    explicit TViewTypeMotivations(TBroker *ABroker);

    // The type of the last settings or delete click on the page shown (with
    // its settings once the card was asked for); null when it is not there.
    const TTypeMotivation *SelectedTypeMotivation() const { return SelectedItem(); }

    void ScreenTasks(RViewBase &ANewView) override;
    // A second of quiet after typing in the name filter.
    double HeaderTypingDelay() const override { return 1.0; }

protected:
    // Reading one type for its card.
    static constexpr std::uint16_t WaitCard = 7;

    // An administrator's tenant box lists up to a thousand tenants.
    int ClientSystemsPerPage() const override { return 1000; }
    QString ScreenTitleText() const override;
    QString RightSection() const override { return QStringLiteral("type_motivations"); }
    bool IsEditGranted() const override;
    bool IsDeleteGranted() const override { return IsEditGranted(); }
    bool IsExportGranted() const override { return false; }
    bool IsTenantChoiceGranted() const override { return IsUserAdmin() && IsEditGranted(); }
    bool IsReloadedAfterDelete() const override { return false; }
    void ApplySort(TFilterTypeMotivations &AFilter, const QString &AKey, bool AIsAsc) const override;
    QString ListErrorText() const override;
    std::vector<std::pair<QString, QString>> ErrorTexts() const override;
    QString DeleteQuestion() const override;
    // The type step always sends the whole type object; a mask only says that something is sent.
    QString TitleMask() const override { return QStringLiteral("#title#"); }
    QString VisibleMask() const override { return QStringLiteral("#visible#"); }
    QString UpdateTag() const override { return QStringLiteral("#type_motivation_update"); }
    QString AddTag() const override { return QStringLiteral("#type_motivation_add"); }
    QString DeleteTag() const override { return QStringLiteral("#type_motivation_delete"); }
    QString ExportTag() const override { return QStringLiteral("#type_motivations_export"); }

private:
    // The settings button of data row ARow: the type is read for its card.
    void ButtonOptionsClick(int ARow);
    // True once the type arrived and is still on the page.
    bool WaitCardRetrieve();

    std::shared_ptr<TBrokerTaskStatus<TTypeMotivation>> FStatusRetrieve;
};
