#pragma once
// The main menu of the main window: one table of entries and groups, the
// panel built from it, and the role rights that decide what shows. The menu
// is a convenience only: the service checks every right again.
#include <QFrame>
#include <QScrollArea>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

class QAbstractButton;
class QLabel;
class QPushButton;
class QVariantAnimation;
class TRoleRights;

enum class TMainMenuGroup : std::uint8_t {
    Top, Add, Employees, Office, Contractors, Clients, Finance, MaterialValues, FieldStaff,
    Dictionaries, Salary, Reports, Admin, SuperAdmin
};

// What makes an entry visible: the section's view level, its admin level,
// its admin level and the user's own admin flag, always, or never (entries
// that open nothing).
enum class TMainMenuCheck : std::uint8_t { View, Admin, AdminSuper, Always, Never };

struct TMainMenuEntry
{
    const char *Name;      // "RectangleMenuItem..."
    TMainMenuGroup Group;
    const char *Caption;
    const char *View;      // the class it opens, "" for none
    const char *Right;     // the section key, "" for none
    TMainMenuCheck Check;
    int AdminPart = 0;     // Admin group: 1 or 2
    int Height = 50;
};

struct TMainMenuGroupInfo
{
    TMainMenuGroup Group;
    const char *Name;      // container suffix: "RectangleMenuContainer" + Name
    const char *Header;    // the header entry's object name
    const char *Caption;
    bool IsInert;          // never shown
};

// The menu's entries, top to bottom (the Admin entries in the order of their parts).
std::span<const TMainMenuEntry> MainMenuEntries();
std::span<const TMainMenuGroupInfo> MainMenuGroups();
const TMainMenuEntry *FindMainMenuEntry(const QString &AName);
// Whether the entry shows for these rights; AIsUserAdmin is the signed-in
// user's own super-administrator flag.
bool IsMainMenuEntryGranted(const TMainMenuEntry &AEntry, const TRoleRights &ARights, bool AIsUserAdmin);
// The names of the entries the rights open (not those open to everyone), in table order.
QStringList MainMenuGrantedEntries(const TRoleRights &ARights, bool AIsUserAdmin);

// Width := the caption's first line followed by ASuffix, measured in the
// button's font, rounded, then made even (down).
void ResizeButtonToText(QAbstractButton *AButton, const QString &ASuffix);

// The arrow of a group header: points down at 0 degrees, up at -180.
class TMainMenuArrow : public QWidget
{
public:
    explicit TMainMenuArrow(QWidget *AParent);
    double Angle() const { return FAngle; }
    void SetAngle(double AValue);

protected:
    void paintEvent(QPaintEvent *AEvent) override;

private:
    double FAngle = 0;
};

// The icon of an entry or a group: the first letter of its caption on a
// rounded tile, all the narrow (collapsed) panel has room for.
class TMainMenuIcon : public QWidget
{
public:
    static constexpr int Size = 22;
    TMainMenuIcon(const QString &ACaption, QWidget *AParent);
    QString Letter() const { return FLetter; }

protected:
    void paintEvent(QPaintEvent *AEvent) override;

private:
    QString FLetter;
};

// One entry: a rectangle with its icon and caption; a click reports the entry.
class TMainMenuItem : public QFrame
{
public:
    TMainMenuItem(const TMainMenuEntry &AEntry, QWidget *AParent);
    const TMainMenuEntry &Entry() const { return FEntry; }
    QLabel *Label() const { return FLabel; }
    TMainMenuIcon *Icon() const { return FIcon; }
    // The class it opens (the "TagString").
    QString ViewClassName() const { return QString::fromLatin1(FEntry.View); }
    std::function<void(TMainMenuItem *)> OnClick;

protected:
    void mouseReleaseEvent(QMouseEvent *AEvent) override;
    void enterEvent(QEnterEvent *AEvent) override;
    void leaveEvent(QEvent *AEvent) override;

private:
    const TMainMenuEntry &FEntry;
    TMainMenuIcon *FIcon = nullptr;
    QLabel *FLabel = nullptr;
};

// The scrolling panel of entries and groups.
class TMainMenu : public QScrollArea
{
public:
    static constexpr int HeaderHeight = 50;
    static constexpr int MoreRowHeight = 30;
    // Both animations of a group take 0.2 s; the arrow turns from 0 to -180.
    static constexpr int AnimationDuration = 200;
    static constexpr int ArrowExpandedAngle = -180;

    // A group: its container clips what lies below its current height.
    struct TGroupPanel
    {
        const TMainMenuGroupInfo *Info = nullptr;
        QFrame *Container = nullptr;
        QWidget *Header = nullptr;
        // Every group but Add: the header's caption.
        QLabel *Caption = nullptr;
        QVariantAnimation *Animation = nullptr;
        // Every group but Add: the header's arrow and its turn.
        TMainMenuArrow *Arrow = nullptr;
        QVariantAnimation *ArrowAnimation = nullptr;
        std::vector<TMainMenuItem *> Items;
        bool IsCollapsed = true;
        // The animation's values: header only and the full height.
        int StartHeight = HeaderHeight;
        int StopHeight = HeaderHeight;
        // Admin: the two parts and the more row.
        QWidget *Part1 = nullptr;
        QWidget *Part2 = nullptr;
        QWidget *MoreRow = nullptr;
        QPushButton *MoreButton = nullptr;
        bool IsMoreShown = false;
    };

    explicit TMainMenu(QWidget *AParent = nullptr);

    // Tests switch the animations off: every height change is immediate.
    void SetIsAnimated(bool AValue) { FIsAnimated = AValue; }

    // Every group collapsed and nothing highlighted.
    void InitializeMenu();
    // Heights of the entries and groups by the rights. A group whose entries
    // are unchanged keeps its state (an open group stays open); other groups
    // show collapsed. The Admin group keeps its state either way.
    void ApplyRights(const TRoleRights &ARights, bool AIsUserAdmin);
    // Marks every entry that opens the class of the entry named AEntryName
    // (empty: none).
    void HighlightMenuItem(const QString &AEntryName);
    // The header click of a group.
    void ToggleMenuGroup(TMainMenuGroup AGroup);
    void ButtonAdminMoreClick();
    // The icon indent of the entries inside the groups.
    void UpdateMenuItemsIndent(bool AIsExpanded);
    // Collapsed, the panel is too narrow for any caption: entries and group
    // headers show their icons only, and the panel scrolls without a bar.
    void SetCaptionsShown(bool AValue);

    TGroupPanel *Group(TMainMenuGroup AGroup);
    TMainMenuItem *Item(const QString &AName) const;
    const std::vector<TMainMenuItem *> &Items() const { return FItems; }
    // The entries currently marked.
    QStringList HighlightedItems() const;

    // A click on an entry that opens a view.
    std::function<void(TMainMenuItem *)> OnItemClick;

private:
    void BuildGroup(const TMainMenuGroupInfo &AInfo, QWidget *AInner);
    TMainMenuItem *AddItem(const TMainMenuEntry &AEntry, QWidget *AParent);
    void SetItemHeight(TMainMenuItem *AItem, int AHeight);
    void LayoutGroup(TGroupPanel &AGroup);
    static int StackItems(QWidget *AParent, const std::vector<TMainMenuItem *> &AItems, int APart);
    // The height animation, and with AIsWithArrow the arrow's turn, forward
    // when expanding and inverse when collapsing.
    void RunAnimation(TGroupPanel &AGroup, bool AIsExpanding, bool AIsWithArrow = true);
    // Stops the arrow's turn and points it down (collapsed) or up.
    static void SetArrow(TGroupPanel &AGroup, bool AIsExpanded);
    void SetContainerHeight(TGroupPanel &AGroup, int AHeight);

    bool FIsAnimated = true;
    QWidget *FInner = nullptr;
    std::vector<TMainMenuItem *> FItems;
    std::vector<TGroupPanel> FGroups;
};
