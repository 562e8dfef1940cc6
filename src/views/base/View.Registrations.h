#pragma once
// TViewRegistrations: every view class the main window can switch to, by
// class name, with the switch procedure that prepares and shows it. All rows
// exist from the start; a row whose screen is not built yet holds a
// placeholder class that shows its class name. Each view area hands in its
// built classes, their hand-over hooks and their factory services through
// its own registration function (RegisterViews<Area>), which the build
// collects into RegisterViewAreas.
#include "views/base/View.Base.h"

#include <QHash>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

// The new view takes its subject from the view it was opened from (either may be null).
using TViewHandOver = std::function<void(TViewBase *AView, TViewBase *APrevView)>;

// How a switch procedure departs from the common skeleton.
enum class TViewSwitchKind : std::uint8_t {
    Skeleton,
    // No menu mark and no reset; the hand-over runs whenever there is a previous view.
    Help,
    // Neither fetches, resets nor hands over: the show creates the view.
    RequestsV2,
    // Coming from the sign-in screen collapses the menu first.
    MainV2,
    // The employee card: its own reset rule, and the hand-over always runs.
    Employee
};

// The menu entry a switch marks as current.
struct TViewMenuMark
{
    enum class TKind : std::uint8_t { Entry, Clear, Unchanged, ByPrevious };
    TKind Kind = TKind::Clear;
    QString Entry;
    // Kind ByPrevious: previous class name to entry; other previous views leave the mark.
    std::vector<std::pair<QString, QString>> ByPrevious;
};

// When a switch resets its view (ApplyDefaultValues).
struct TViewDefaultsRule
{
    // Coming back from a help view leaves the view as the user left it.
    bool IsHelpKept = true;
    bool IsNeverReset = false;
    // Previous classes (exact) that keep the view: its own card, screens opened from it.
    QStringList KeptFrom;
    // Previous classes descending from one of these keep the view.
    QStringList KeptFromDescendants;
};

struct TViewSwitchProc
{
    // "SwitchTo" + the class name without "TView".
    QString Name;
    // The class whose view the procedure prepares.
    QString ViewClassName;
    TViewSwitchKind Kind = TViewSwitchKind::Skeleton;
    TViewMenuMark Mark;
    TViewDefaultsRule Defaults;
    TViewHandOver HandOver;
};

struct TViewRegistration
{
    QString ClassName;
    RViewBase Class = nullptr;
    TViewSwitchProc *Switch = nullptr;
    bool IsPlaceholder = false;
};

class TViewRegistrations
{
public:
    TViewRegistrations();
    ~TViewRegistrations();
    TViewRegistrations(const TViewRegistrations &) = delete;
    TViewRegistrations &operator=(const TViewRegistrations &) = delete;

    // The window's table: every row, then what the areas hand in.
    static std::shared_ptr<TViewRegistrations> Production();
    // The 165 rows with their 163 procedures, each class a placeholder.
    void AddRows();

    // A class with a procedure of its own (a skeleton that clears the menu
    // mark unless AProc says otherwise). Raises EViewRegistrationError for a
    // null class or a name already registered.
    TViewSwitchProc &Add(RViewBase AClass, TViewSwitchProc AProc = {});
    // An area's built class takes the row of its name; AHandOver, when given,
    // becomes the hand-over of the row's procedure. Raises for a name
    // without a row.
    void Supply(RViewBase AClass, TViewHandOver AHandOver = {});
    // A factory service ("request:<kind>", "system_message:<kind>").
    void SupplyService(const QString &AServiceName, RViewBase AClass);

    const std::vector<TViewRegistration> &Items() const { return FItems; }
    const TViewRegistration *Find(const QString &AClassName) const;
    TViewSwitchProc *Switch(const QString &AClassName) const;
    int ProcedureCount() const { return int(FProcs.size()); }
    // Rows still showing a placeholder.
    QStringList Placeholders() const;
    const std::vector<std::pair<QString, RViewBase>> &Services() const { return FServices; }
    // The built classes and the services into TViewFactory; what is already
    // there with the same class is left alone.
    void RegisterWithFactory() const;

private:
    TViewSwitchProc &Procedure(const QString &AName, const QString &AViewClassName);
    void AddRow(const QString &AClassName, TViewSwitchProc &AProc, RViewBase AClass, bool AIsPlaceholder);
    RViewBase PlaceholderClass(const QString &AClassName, const QString &AParentName, bool AIsViewHelp);
    RViewBase PlaceholderBase(const QString &AClassName);

    std::vector<TViewRegistration> FItems;
    QHash<QString, size_t> FIndex;
    std::vector<std::unique_ptr<TViewSwitchProc>> FProcs;
    QHash<QString, TViewSwitchProc *> FProcsByName;
    std::vector<std::unique_ptr<TViewClass>> FPlaceholderClasses;
    QHash<QString, RViewBase> FPlaceholderBases;
    std::vector<std::pair<QString, RViewBase>> FServices;
};

// Every area's registration function, in a list the build generates.
void RegisterViewAreas(TViewRegistrations &ARegistrations);

// True when AClass or one of its ancestors is named AClassName (classes are
// compared by name so that a placeholder and the built class answer alike).
bool ViewInheritsFrom(RViewBase AClass, const QString &AClassName);
bool IsViewClass(RViewBase AClass, const QString &AClassName);
