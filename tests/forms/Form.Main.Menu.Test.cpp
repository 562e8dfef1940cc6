#include "forms/main/Form.Main.Menu.h"
#include "controllers/Controller.Broker.h"
#include "forms/main/Form.Main.Bookmarks.h"
#include "models/auth/Model.Auth.h"
#include "models/users/Model.Role.h"
#include "models/users/Model.RoleRight.h"
#include "models/users/Model.User.h"
#include "support/FormMainHelpers.h"
#include "support/LayoutChecks.h"

#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <QVariantAnimation>
#include <gtest/gtest.h>

namespace {

// "key:VA" grants the view (V) and admin (A) levels of a section.
std::unique_ptr<TRoleRights> Rights(const QStringList &AGrants)
{
    auto result = std::make_unique<TRoleRights>();
    TRoleRights &rights = *result;
    for (const QString &grant : AGrants) {
        const QString key = grant.section(u':', 0, 0);
        const QString levels = grant.section(u':', 1);
        rights.Add(key);
        TRoleRight *right = rights.GetItemById(key);
        right->SetIsView(levels.contains(u'V'));
        right->SetIsAdmin(levels.contains(u'A'));
    }
    return result;
}

// Shown height of a group's container (0 when hidden).
int Height(TMainMenu &AMenu, TMainMenuGroup AGroup)
{
    QWidget *container = AMenu.Group(AGroup)->Container;
    return container->isHidden() ? 0 : container->maximumHeight();
}

int ItemHeight(TMainMenu &AMenu, const char *AName)
{
    TMainMenuItem *item = AMenu.Item(QLatin1String(AName));
    return item->isHidden() ? 0 : item->maximumHeight();
}

class MainMenuTest : public ::testing::Test
{
protected:
    void SetUp() override { FMenu.SetIsAnimated(false); }
    TMainMenu FMenu;
};

TEST_F(MainMenuTest, GroupsFollowTheRights)
{
    struct TCase
    {
        const char *Name;
        QStringList Grants;
        bool IsUserAdmin;
        TMainMenuGroup Group;
        int StopHeight; // 0: the group is gone
    };
    const TCase cases[] = {
        {"nothing granted", {}, false, TMainMenuGroup::Clients, 0},
        {"one entry", {"client_companies:V"}, false, TMainMenuGroup::Clients, 100},
        {"two entries", {"client_companies:V", "client_people:V"}, false, TMainMenuGroup::Clients, 150},
        {"view is not admin", {"client_companies:V"}, false, TMainMenuGroup::Add, 0},
        {"admin adds to the add group", {"client_companies:VA"}, false, TMainMenuGroup::Add, 100},
        {"super-admin right without the user's flag", {"client_systems:VA"}, false, TMainMenuGroup::SuperAdmin, 0},
        {"super-admin right and flag", {"client_systems:VA"}, true, TMainMenuGroup::SuperAdmin, 150},
        {"the salary group never shows", {"payrolls:VA"}, true, TMainMenuGroup::Salary, 0},
        {"inert entries add nothing", {"subordinates:V"}, false, TMainMenuGroup::Employees, 100},
        {"one tall admin entry", {"clientsdeparts:V"}, false, TMainMenuGroup::Admin, 50 + 30},
    };
    for (const TCase &c : cases) {
        FMenu.ApplyRights(*Rights(c.Grants), c.IsUserAdmin);
        TMainMenu::TGroupPanel *group = FMenu.Group(c.Group);
        if (c.StopHeight == 0) {
            EXPECT_EQ(Height(FMenu, c.Group), 0) << c.Name;
            EXPECT_EQ(group->StopHeight, 0) << c.Name;
            continue;
        }
        // Shown collapsed, opening to its full height.
        EXPECT_EQ(Height(FMenu, c.Group), 50) << c.Name;
        EXPECT_EQ(group->StopHeight, c.StopHeight) << c.Name;
        FMenu.ToggleMenuGroup(c.Group);
        EXPECT_EQ(Height(FMenu, c.Group), c.StopHeight) << c.Name;
        FMenu.ToggleMenuGroup(c.Group);
        EXPECT_EQ(Height(FMenu, c.Group), 50) << c.Name;
    }
    // Open to everyone, or to no one.
    EXPECT_EQ(ItemHeight(FMenu, "RectangleMenuItemMain"), 50);
    EXPECT_EQ(ItemHeight(FMenu, "RectangleMenuItemTime"), 0);
}

TEST_F(MainMenuTest, ViewRightShowsTheListButNotItsAddEntry)
{
    FMenu.ApplyRights(*Rights({"client_companies:V"}), false);
    EXPECT_EQ(ItemHeight(FMenu, "RectangleMenuItemClientCompanies"), 50);
    EXPECT_EQ(ItemHeight(FMenu, "RectangleMenuItemClientCompanyAdd"), 0);
    EXPECT_EQ(FMenu.Item(QStringLiteral("RectangleMenuItemClientCompanies"))->Label()->text(), "Клиенты");
    EXPECT_EQ(MainMenuGrantedEntries(*Rights({"client_companies:V"}), false),
              QStringList({"RectangleMenuItemClientCompanies"}));
}

TEST_F(MainMenuTest, UnchangedRightsKeepAnOpenGroupOpenChangedOnesCollapseIt)
{
    FMenu.ApplyRights(*Rights({"client_companies:V"}), false);
    FMenu.ToggleMenuGroup(TMainMenuGroup::Clients);
    FMenu.ApplyRights(*Rights({"client_companies:V"}), false);
    EXPECT_EQ(Height(FMenu, TMainMenuGroup::Clients), 100);
    EXPECT_FALSE(FMenu.Group(TMainMenuGroup::Clients)->IsCollapsed);

    FMenu.ApplyRights(*Rights({"client_companies:V", "client_people:V"}), false);
    EXPECT_EQ(Height(FMenu, TMainMenuGroup::Clients), 50);
    EXPECT_TRUE(FMenu.Group(TMainMenuGroup::Clients)->IsCollapsed);
}

TEST_F(MainMenuTest, AdminMoreRowOpensTheSecondPart)
{
    // Only second-part rights: the first part is empty and the more row shows.
    FMenu.ApplyRights(*Rights({"type_documents:V", "industries:V"}), false);
    TMainMenu::TGroupPanel *admin = FMenu.Group(TMainMenuGroup::Admin);
    FMenu.ToggleMenuGroup(TMainMenuGroup::Admin);
    EXPECT_EQ(Height(FMenu, TMainMenuGroup::Admin), 50 + 30);
    EXPECT_EQ(admin->MoreButton->text(), "ЕЩЕ");
    QTest::mouseClick(admin->MoreButton, Qt::LeftButton);
    EXPECT_EQ(Height(FMenu, TMainMenuGroup::Admin), 50 + 30 + 100);
    EXPECT_EQ(admin->MoreButton->text(), "СКРЫТЬ");
    QTest::mouseClick(admin->MoreButton, Qt::LeftButton);
    EXPECT_EQ(Height(FMenu, TMainMenuGroup::Admin), 50 + 30);
    EXPECT_EQ(admin->MoreButton->text(), "ЕЩЕ");

    // The first part alone: no more row.
    FMenu.ApplyRights(*Rights({"users:V", "roles:V"}), false);
    EXPECT_TRUE(admin->MoreRow->isHidden());
    EXPECT_EQ(admin->StopHeight, 50 + 100);
    // The group kept its state: it is still open.
    EXPECT_EQ(Height(FMenu, TMainMenuGroup::Admin), 50 + 100);
}

TEST_F(MainMenuTest, HighlightMarksEveryEntryOfTheClass)
{
    FMenu.HighlightMenuItem(QStringLiteral("RectangleMenuItemClientCompanies"));
    EXPECT_EQ(FMenu.HighlightedItems(),
              QStringList({"RectangleMenuItemClientCompanyAdd", "RectangleMenuItemClientCompanies"}));
    QLabel *label = FMenu.Item(QStringLiteral("RectangleMenuItemClientCompanyAdd"))->Label();
    EXPECT_EQ(label->property(ViewStyleNameProperty).toString(), "labelmenuitemalternatestyle");
    FMenu.HighlightMenuItem(QString());
    EXPECT_TRUE(FMenu.HighlightedItems().isEmpty());
    EXPECT_EQ(label->property(ViewStyleNameProperty).toString(), "labelmenuitemstyle");
}

TEST(MainMenuAnimation, GroupGrowsAndItsArrowTurnsStepByStep)
{
    TMainMenu menu; // animated
    menu.ApplyRights(*Rights({"client_companies:VA", "client_people:V"}), false);
    TMainMenu::TGroupPanel *clients = menu.Group(TMainMenuGroup::Clients);
    ASSERT_NE(clients->Arrow, nullptr);
    EXPECT_EQ(menu.Group(TMainMenuGroup::Add)->Arrow, nullptr); // the add group has buttons, no arrow

    struct TStep
    {
        int Time;
        int Height;
        double Angle;
    };
    const auto play = [&](std::initializer_list<TStep> ASteps) {
        for (const TStep &step : ASteps) {
            clients->Animation->setCurrentTime(step.Time);
            clients->ArrowAnimation->setCurrentTime(step.Time);
            EXPECT_EQ(Height(menu, TMainMenuGroup::Clients), step.Height) << step.Time;
            EXPECT_DOUBLE_EQ(clients->Arrow->Angle(), step.Angle) << step.Time;
        }
    };
    menu.ToggleMenuGroup(TMainMenuGroup::Clients);
    EXPECT_FALSE(clients->IsCollapsed);
    play({{0, 50, 0}, {100, 100, -90}, {200, 150, -180}});
    EXPECT_EQ(clients->Animation->state(), QAbstractAnimation::Stopped);
    // Collapsing runs both backwards.
    menu.ToggleMenuGroup(TMainMenuGroup::Clients);
    EXPECT_TRUE(clients->IsCollapsed);
    play({{200, 150, -180}, {50, 75, -45}, {0, 50, 0}});

    // Open again, then new rights show it collapsed with the arrow down.
    menu.ToggleMenuGroup(TMainMenuGroup::Clients);
    play({{200, 150, -180}});
    menu.ApplyRights(*Rights({"client_companies:V"}), false);
    EXPECT_EQ(Height(menu, TMainMenuGroup::Clients), 50);
    EXPECT_DOUBLE_EQ(clients->Arrow->Angle(), 0);

    // The Admin more row moves the height only; the arrow stays up.
    menu.ApplyRights(*Rights({"users:V", "type_documents:V"}), false);
    TMainMenu::TGroupPanel *admin = menu.Group(TMainMenuGroup::Admin);
    menu.ToggleMenuGroup(TMainMenuGroup::Admin);
    admin->Animation->setCurrentTime(200);
    admin->ArrowAnimation->setCurrentTime(200);
    EXPECT_EQ(Height(menu, TMainMenuGroup::Admin), 50 + 50 + 30);
    menu.ButtonAdminMoreClick();
    EXPECT_EQ(admin->ArrowAnimation->state(), QAbstractAnimation::Stopped);
    admin->Animation->setCurrentTime(100);
    EXPECT_EQ(Height(menu, TMainMenuGroup::Admin), 50 + 50 + 30 + 25);
    admin->Animation->setCurrentTime(200);
    EXPECT_EQ(Height(menu, TMainMenuGroup::Admin), 50 + 50 + 30 + 50);
    EXPECT_DOUBLE_EQ(admin->Arrow->Angle(), -180);
}

TEST(MainMenuAnimation, ButtonFitsTheFirstLineOfItsTextPlusTheSuffix)
{
    QPushButton button;
    const auto widthFor = [&](const QString &AText, const QString &ASuffix) {
        button.setText(AText);
        ResizeButtonToText(&button, ASuffix);
        EXPECT_EQ(button.width() % 2, 0) << AText.toStdString();
        return button.width();
    };
    const int short1 = widthFor("ЕЩЕ", "WW");
    EXPECT_EQ(widthFor("ЕЩЕ\nи ещё одна длинная строка", "WW"), short1);
    EXPECT_GT(widthFor("СКРЫТЬ", "WW"), short1);
    EXPECT_GT(short1, widthFor("ЕЩЕ", ""));

    // The Admin more button follows its text.
    TMainMenu menu;
    menu.SetIsAnimated(false);
    menu.ApplyRights(*Rights({"users:V", "type_documents:V"}), false);
    menu.ToggleMenuGroup(TMainMenuGroup::Admin);
    QPushButton *more = menu.Group(TMainMenuGroup::Admin)->MoreButton;
    button.setFont(more->font());
    EXPECT_EQ(more->width(), widthFor("ЕЩЕ", "WW"));
    menu.ButtonAdminMoreClick();
    EXPECT_EQ(more->text(), "СКРЫТЬ");
    EXPECT_EQ(more->width(), widthFor("СКРЫТЬ", "WW"));
}

// --- In the main window --------------------------------------------------------------

class FormMainMenuTest : public ::testing::Test, public TestFormMainFixture
{
protected:
    void SetUp() override
    {
        FForm = MakeForm(TViewRegistrations::Production());
        FForm->resize(1200, 800);
        FForm->show();
        FForm->Menu()->SetIsAnimated(false);
    }
    // The broker's current role, as the sign-in leaves it, applied to the menu.
    void SignInWith(const QStringList &AGrants)
    {
        TRole role;
        role.SetRights(Rights(AGrants).get());
        role.SetState(TDataState::Success);
        FForm->Broker()->SetRole(&role);
        FForm->ApplyRoleRights();
    }
    void Click(const char *AName)
    {
        QWidget *widget = FForm->findChild<QWidget *>(QLatin1String(AName));
        ASSERT_NE(widget, nullptr) << AName;
        QTest::mouseClick(widget, Qt::LeftButton);
    }
    QString Current() const { return FForm->CurrentRView() ? FForm->CurrentRView()->ClassName() : QString(); }

    std::unique_ptr<TFormMain> FForm;
};

TEST_F(FormMainMenuTest, EntryClickSwitchesFromTheMenuAndHighlightsTheClass)
{
    SignInWith({"client_companies:VA", "projects:V"});
    Click("RectangleMenuItemProjects");
    EXPECT_EQ(Current(), "TViewProjects");
    Click("RectangleMenuItemClients");
    Click("RectangleMenuItemClientCompanies");
    EXPECT_EQ(Current(), "TViewClientCompanies");
    EXPECT_EQ(FForm->Menu()->HighlightedItems(),
              QStringList({"RectangleMenuItemClientCompanyAdd", "RectangleMenuItemClientCompanies"}));
    EXPECT_FALSE(FForm->CurrentView()->property("IsAddAfterSwitchToView").toBool());

    // The add entry opens the list and asks it to add.
    Click("ButtonMenuItemAdd1");
    Click("RectangleMenuItemClientCompanyAdd");
    EXPECT_EQ(Current(), "TViewClientCompanies");
    EXPECT_TRUE(FForm->CurrentView()->property("IsAddAfterSwitchToView").toBool());
}

TEST_F(FormMainMenuTest, UsersAddEntryOpensTheCurrentListAgain)
{
    SignInWith({"users:V"});
    FForm->ButtonMenuItemClick(QStringLiteral("TViewUsers"), 0);
    ASSERT_EQ(Current(), "TViewUsers");
    Click("ButtonMenuItemAdd1");
    Click("RectangleMenuItemUsersAdd");
    EXPECT_EQ(Current(), "TViewUsers");
    EXPECT_TRUE(FForm->CurrentView()->property("IsAddAfterSwitchToView").toBool());
}

TEST_F(FormMainMenuTest, RoleFromAViewReachesTheMenuAndSuperAdminNeedsTheUserFlag)
{
    TRole role;
    role.SetRights(Rights({"client_systems:VA"}).get());
    FForm->ApplyRole(&role);
    EXPECT_FALSE(FForm->IsMenuItemAllowed(QStringLiteral("RectangleMenuItemClientSystems")));
    FForm->Broker()->Auth().User().SetIsAdmin(true);
    FForm->ApplyRole(&role);
    EXPECT_TRUE(FForm->IsMenuItemAllowed(QStringLiteral("RectangleMenuItemClientSystems")));
    EXPECT_EQ(FForm->Menu()->Group(TMainMenuGroup::SuperAdmin)->StopHeight, 150);

    // A role still on its way leaves the menu as it is.
    TRole waiting;
    waiting.SetState(TDataState::Waiting);
    FForm->Broker()->SetRole(&waiting);
    FForm->ApplyRoleRights();
    EXPECT_TRUE(FForm->IsMenuItemAllowed(QStringLiteral("RectangleMenuItemClientSystems")));
}

TEST_F(FormMainMenuTest, PanelWidthRunsBetween250And43AndTheIndentFollowsAtTheEnd)
{
    QWidget *panel = FForm->findChild<QWidget *>(QStringLiteral("RectangleMenu"));
    QVariantAnimation *outer = FForm->AnimationMenuOuter();
    const auto indent = [&] {
        return FForm->Menu()->Item(QStringLiteral("RectangleMenuItemClientCompanies"))->layout()->contentsMargins().left();
    };
    const auto topIndent = [&] {
        return FForm->Menu()->Item(QStringLiteral("RectangleMenuItemProjects"))->layout()->contentsMargins().left();
    };
    ASSERT_EQ(panel->width(), 250);
    ASSERT_EQ(indent(), 30);

    Click("RectangleMenuButtonCollapse");
    EXPECT_EQ(outer->state(), QAbstractAnimation::Running);
    EXPECT_TRUE(FForm->findChild<QWidget *>(QStringLiteral("ButtonMenuItemAdd1"))->isHidden());
    EXPECT_FALSE(FForm->findChild<QWidget *>(QStringLiteral("ButtonMenuItemAdd2"))->isHidden());
    outer->setCurrentTime(100);
    EXPECT_NEAR(panel->maximumWidth(), (250 + 43) / 2.0, 1);
    EXPECT_EQ(indent(), 30); // only the end of the run changes it
    outer->setCurrentTime(200);
    EXPECT_EQ(panel->maximumWidth(), 43);
    EXPECT_EQ(outer->state(), QAbstractAnimation::Stopped);
    EXPECT_EQ(indent(), 10);
    EXPECT_EQ(topIndent(), 10);

    Click("RectangleMenuButtonRestore");
    EXPECT_EQ(outer->direction(), QAbstractAnimation::Backward);
    outer->setCurrentTime(150); // three quarters of the way from 250 to 43, run backwards
    EXPECT_NEAR(panel->maximumWidth(), 250 - (250 - 43) * 0.75, 1);
    outer->setCurrentTime(0);
    EXPECT_EQ(panel->maximumWidth(), 250);
    EXPECT_EQ(indent(), 30);
    EXPECT_EQ(topIndent(), 10);

    // A look change (a new zoom) sets the width at once.
    FForm->CollapseMenu();
    FForm->ApplyTheme(FForm->Theme(), FForm->BaseFontName(), FForm->BaseFontSize());
    EXPECT_EQ(outer->state(), QAbstractAnimation::Stopped);
    EXPECT_EQ(panel->maximumWidth(), 43);
    EXPECT_EQ(indent(), 10);
}

// Where the style draws a scroll bar's thumb now.
QRect MenuTestThumb(const QScrollBar *ABar)
{
    QStyleOptionSlider option;
    option.initFrom(ABar);
    option.subControls = QStyle::SC_All;
    option.orientation = ABar->orientation();
    option.minimum = ABar->minimum();
    option.maximum = ABar->maximum();
    option.sliderPosition = ABar->sliderPosition();
    option.sliderValue = ABar->value();
    option.singleStep = ABar->singleStep();
    option.pageStep = ABar->pageStep();
    option.upsideDown = ABar->invertedAppearance();
    return ABar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, ABar);
}

// Every caption shown in the menu panel that is cut: by its own width, or by
// the panel's edge (what a user sees of it ends there).
QStringList MenuTestCutCaptions(const QWidget *APanel)
{
    QStringList cut;
    for (const QWidget *widget : APanel->findChildren<QWidget *>()) {
        if (!widget->isVisible())
            continue;
        const QString why = LayoutCutCaption(widget);
        if (!why.isEmpty()) {
            cut.append(widget->objectName() + QStringLiteral(": ") + why);
            continue;
        }
        const auto *label = qobject_cast<const QLabel *>(widget);
        const auto *button = qobject_cast<const QAbstractButton *>(widget);
        if ((label && !label->text().isEmpty()) || (button && !button->text().isEmpty())) {
            const QRect place(widget->mapTo(APanel, QPoint(0, 0)), widget->size());
            if (place.left() < 0 || place.right() >= APanel->width())
                cut.append(widget->objectName() + QStringLiteral(" runs past the panel's edge"));
        }
    }
    return cut;
}

TEST_F(FormMainMenuTest, TheMenuReadsWholeOpenOrCollapsedAndItsBarScrollsWithTheEntries)
{
    FForm->resize(1024, 700);
    // A screen of the session: the menu panel shows.
    FForm->SetCurrentRView(FForm->ViewClassByName(QStringLiteral("TViewMainV2")));
    SignInWith({"users:V", "roles:V", "type_documents:V", "industries:V", "client_companies:VA", "client_people:VA",
                "projects:V", "jobs:V", "grades:V", "bets:V", "products:V", "companies:V", "departments:V"});
    TMainMenu &menu = *FForm->Menu();
    for (const TMainMenuGroup group : {TMainMenuGroup::Clients, TMainMenuGroup::Dictionaries, TMainMenuGroup::Admin})
        menu.ToggleMenuGroup(group);
    QCoreApplication::processEvents();

    // Open, every caption reads whole and each group's stands clear of its arrow.
    const QWidget *panel = FForm->findChild<QWidget *>(QStringLiteral("RectangleMenu"));
    EXPECT_EQ(MenuTestCutCaptions(panel).join(u'\n').toStdString(), "");
    for (const TMainMenuGroup group : {TMainMenuGroup::Clients, TMainMenuGroup::Dictionaries, TMainMenuGroup::Admin}) {
        const QLabel *caption = menu.Group(group)->Caption;
        ASSERT_NE(caption, nullptr);
        EXPECT_LE(caption->x() + caption->fontMetrics().horizontalAdvance(caption->text()),
                  menu.Group(group)->Arrow->x())
            << caption->text().toStdString();
    }

    // Scrolled to the top the thumb is at the top; dragged down, the entries move up.
    QScrollBar *bar = menu.verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "more entries than the panel shows";
    ASSERT_EQ(bar->value(), bar->minimum());
    const QRect thumb = MenuTestThumb(bar);
    EXPECT_LT(thumb.center().y(), bar->height() / 2);
    QTest::mousePress(bar, Qt::LeftButton, {}, thumb.center());
    QTest::mouseMove(bar, thumb.center() + QPoint(0, 60));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, thumb.center() + QPoint(0, 60));
    EXPECT_GT(bar->value(), bar->minimum());
    EXPECT_LT(menu.widget()->y(), 0);
    EXPECT_GT(MenuTestThumb(bar).center().y(), thumb.center().y());

    // Collapsed, the logo keeps the word that fits, no caption shows cut,
    // and every entry and group shows its icon whole in the narrow panel.
    FForm->ButtonMenuCollapseClick();
    EXPECT_EQ(MenuTestCutCaptions(panel).join(u'\n').toStdString(), "") << "as soon as the panel starts to narrow";
    FForm->AnimationMenuOuter()->setCurrentTime(FForm->AnimationMenuOuter()->duration());
    QCoreApplication::processEvents();
    const auto *logo = FForm->findChild<QLabel *>(QStringLiteral("LabelLogo1"));
    EXPECT_TRUE(logo->isVisible());
    EXPECT_FALSE(FForm->findChild<QLabel *>(QStringLiteral("LabelLogo2"))->isVisible());
    EXPECT_EQ(MenuTestCutCaptions(panel).join(u'\n').toStdString(), "");
    int icons = 0;
    for (const QWidget *widget : panel->findChildren<QWidget *>()) {
        const auto *icon = dynamic_cast<const TMainMenuIcon *>(widget);
        if (!icon || !icon->isVisible())
            continue;
        ++icons;
        const QRect place(icon->mapTo(panel, QPoint(0, 0)), icon->size());
        EXPECT_GE(place.left(), 0) << icon->objectName().toStdString();
        EXPECT_LE(place.right(), menu.viewport()->width() - 1) << icon->objectName().toStdString();
    }
    EXPECT_GT(icons, 10);
    EXPECT_FALSE(menu.verticalScrollBar()->isVisible()) << "no room for a bar beside the icons";

    // Restored, the captions come back once the panel is wide again.
    FForm->ButtonMenuRestoreClick();
    EXPECT_FALSE(menu.Item(QStringLiteral("RectangleMenuItemProjects"))->Label()->isVisible());
    FForm->AnimationMenuOuter()->setCurrentTime(0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(menu.Item(QStringLiteral("RectangleMenuItemProjects"))->Label()->isVisible());
    EXPECT_EQ(MenuTestCutCaptions(panel).join(u'\n').toStdString(), "");
}

TEST_F(FormMainMenuTest, CollapsedPanelIsSaved)
{
    Click("RectangleMenuButtonCollapse");
    EXPECT_TRUE(FForm->IsMenuCollapsed());
    EXPECT_TRUE(FForm->findChild<QWidget *>(QStringLiteral("RectangleMenuButtonCollapse"))->isHidden());
    EXPECT_TRUE(FForm->GetConfig().contains(QStringLiteral(R"("IsMenuCollapsed":"TRUE")")));
    Click("RectangleMenuButtonRestore");
    EXPECT_FALSE(FForm->IsMenuCollapsed());
    EXPECT_TRUE(FForm->GetConfig().contains(QStringLiteral(R"("IsMenuCollapsed":"FALSE")")));
}

} // namespace
