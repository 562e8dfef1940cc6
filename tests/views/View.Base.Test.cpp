#include "views/base/View.Base.h"
#include "models/users/Model.Role.h"

#include "controllers/Controller.Broker.h"
#include "core/Core.Exceptions.h"
#include "core/Model.RemoteData.h"
#include "support/LogCapture.h"
#include "support/Sandbox.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A view that counts what the base calls on it and keeps one setting.
class TTestView : public TViewBase
{
    CORVANTA_VIEW_CLASS(TTestView)
public:
    explicit TTestView(TBroker *ABroker) : TViewBase(ABroker)
    {
        Button = new QPushButton(QStringLiteral("Go"), Container());
        Button->setGeometry(10, 10, 100, 30);
    }

    static QString TranslateTitleItem() { return QStringLiteral("test_view_title"); }

    TJsonValue JsonConfig() const override
    {
        TJsonValue config = TJsonValue::Object();
        if (!Setting.isEmpty())
            config.Set(QStringLiteral("setting"), TJsonValue::String(Setting));
        return config;
    }
    void SetJsonConfig(const TJsonValue *AValue) override
    {
        ++ConfigWrites;
        ConfigWasNull = AValue == nullptr;
        Setting = AValue ? (*AValue)[u"setting"].Text() : QString();
    }
    void DisableClicks() override { ++Disabled; }
    void EnableClicks() override { ++Enabled; }
    void StartDataRetrieve() override
    {
        TViewBase::StartDataRetrieve();
        ++Retrieves;
    }
    void MakeError(std::uint64_t AMask) override
    {
        Q_UNUSED(AMask)
        ++ErrorResets;
    }
    using TViewBase::MakeError;
    void ScreenTasks(RViewBase &ANewView) override
    {
        RunDeferredButton();
        TViewBase::ScreenTasks(ANewView);
    }
    bool RunButtonAction(int AIndex) override
    {
        if (AIndex != 1 && AIndex != 7)
            return false;
        Actions.append(AIndex);
        return true;
    }
    using TViewBase::RunDeferredButton;

    QPushButton *Button;
    QString Setting;
    int ConfigWrites = 0;
    bool ConfigWasNull = false;
    int Disabled = 0;
    int Enabled = 0;
    int Retrieves = 0;
    int ErrorResets = 0;
    QList<int> Actions;
};
CORVANTA_VIEW_CLASS_IMPL(TTestView, TViewBase)

// Its constructor step fails; the counter shows the view was freed.
class TFailingView : public TViewBase
{
    CORVANTA_VIEW_CLASS(TFailingView)
public:
    explicit TFailingView(TBroker *ABroker) : TViewBase(ABroker) {}
    ~TFailingView() override { ++Destroyed; }
    void RegisterHelp() override { throw EInvalidOpException(QStringLiteral("no help")); }
    static inline int Destroyed = 0;
};
CORVANTA_VIEW_CLASS_IMPL(TFailingView, TViewBase)

class THelpView : public TViewBase
{
    CORVANTA_VIEW_CLASS(THelpView)
public:
    explicit THelpView(TBroker *ABroker) : TViewBase(ABroker) {}
    static bool RetrieveIsViewHelp() { return true; }
    void RegisterHelp() override { SetHelp({QStringLiteral("first"), QStringLiteral("second")}); }
};
CORVANTA_VIEW_CLASS_IMPL(THelpView, TViewBase)

// A main window stand-in: records what the views forward to it.
class THostWindow : public QWidget, public TViewHost
{
public:
    void ShowShadow() override
    {
        if (Throw)
            throw EInvalidOpException(QStringLiteral("no shadow"));
        ++Shadows;
    }
    void StartPopupMessage(const QString &AText, const QString &AId, TPopupMessageType AType) override
    {
        Popups.append(AText + u'|' + AId + u'|' + QString::number(int(AType)));
    }
    void ApplyRole(TRole *ARole) override { Roles.push_back(ARole); }
    int Shadows = 0;
    bool Throw = false;
    QStringList Popups;
    std::vector<TRole *> Roles;
};

std::unique_ptr<TTestView> MakeView(QWidget *AParent = nullptr, TBroker *ABroker = nullptr)
{
    return std::unique_ptr<TTestView>(
        static_cast<TTestView *>(TTestView::StaticViewClass()->Create(AParent, ABroker)));
}

constexpr TDateTime Second = 1.0 / 86400.0;

class ViewBaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FNow = 46000.5;
        TViewBase::SetClock([this] { return FNow; });
    }
    void TearDown() override
    {
        TViewBase::SetClock({});
        TViewBase::SetMessageDialogRunner({});
    }
    TDateTime FNow;
    TestLocaleSandbox FLocale;
};

} // namespace

TEST(ViewBaseErrors, BuildErrorTextTable)
{
    const TestLocaleSandbox locale;
    const struct
    {
        QString Text, Code, Expected;
    } cases[] = {
        {QStringLiteral("Не удалось сохранить  \t"), QStringLiteral("403"),
         QStringLiteral("Не удалось сохранить (нет прав доступа).")},
        {QString(), QStringLiteral("403"), QStringLiteral("нет прав доступа.")},
        {QStringLiteral(" Ошибка "), QString(), QStringLiteral("Ошибка.")},
        {QString(), QString(), QString()},
        {QStringLiteral("Ошибка"), QStringLiteral("PROCESS_DISABLED"), QStringLiteral("Ошибка (функционал выключен).")},
        {QStringLiteral("Ошибка"), QStringLiteral("PROCESS_UNCONFIGURED"),
         QStringLiteral("Ошибка (функционал не настроен).")},
        {QStringLiteral("Ошибка"), QStringLiteral("PROCESS_ACCESS_DENIED"),
         QStringLiteral("Ошибка (нет прав доступа к функционалу).")},
        {QStringLiteral("Ошибка"), QStringLiteral("500"), QStringLiteral("Ошибка (номер ошибки 500).")},
        // codes are compared exactly
        {QStringLiteral("Ошибка"), QStringLiteral("process_disabled"),
         QStringLiteral("Ошибка (номер ошибки process_disabled).")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TViewBase::BuildErrorText(c.Text, c.Code), c.Expected) << c.Text.toStdString() << " / "
                                                                          << c.Code.toStdString();
}

TEST(ViewBaseErrors, CheckErrorTable)
{
    const struct
    {
        QString Errors, Tag;
        bool Found;
        QString Code;
    } cases[] = {
        {QStringLiteral("#user_update[403]"), QStringLiteral("#user_update"), true, QStringLiteral("403")},
        {QStringLiteral("#connection"), QStringLiteral("#connection"), true, QString()},
        {QStringLiteral("#user_update[]"), QStringLiteral("#user_update"), true, QString()},
        {QStringLiteral("#export_to_excel"), QStringLiteral("#connection"), false, QString()},
        {QString(), QStringLiteral("#connection"), false, QString()},
        // a tag followed by another tag, codes of other tags are not taken
        {QStringLiteral("#user_update#role[500]"), QStringLiteral("#user_update"), true, QString()},
        {QStringLiteral("#role[PROCESS_DISABLED]#user_update"), QStringLiteral("#role"), true,
         QStringLiteral("PROCESS_DISABLED")},
        // a tag is a whole word: "#user" is not inside "#user_update"
        {QStringLiteral("#user_update[403]"), QStringLiteral("#user"), false, QString()},
        {QStringLiteral("#user_update[403]#user[500]"), QStringLiteral("#user"), true, QStringLiteral("500")},
        // the code comes only from brackets right after the tag
        {QStringLiteral("#user_update #role[403]"), QStringLiteral("#user_update"), false, QString()},
        {QStringLiteral("#save[42"), QStringLiteral("#save"), true, QString()},
        // tags joined by commas, as the checks of a screen collect them
        {QStringLiteral("#login_empty,#password"), QStringLiteral("#login_empty"), true, QString()},
        {QStringLiteral("#auth[422],#password"), QStringLiteral("#auth"), true, QStringLiteral("422")},
        {QStringLiteral("#login_empty,#password"), QStringLiteral("#login"), false, QString()},
    };
    for (const auto &c : cases) {
        QString code = QStringLiteral("stale");
        EXPECT_EQ(TViewBase::CheckError(c.Errors, c.Tag, code), c.Found) << c.Errors.toStdString() << " / "
                                                                         << c.Tag.toStdString();
        EXPECT_EQ(code, c.Code) << c.Errors.toStdString() << " / " << c.Tag.toStdString();
        EXPECT_EQ(TViewBase::CheckError(c.Errors, c.Tag), c.Found);
    }
}

TEST_F(ViewBaseTest, WaitOverlayBlocksClicksWhileWaiting)
{
    auto view = MakeView();
    view->resize(400, 300);
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    QSignalSpy clicked(view->Button, &QPushButton::clicked);
    const QPoint onButton = view->Button->mapTo(view.get(), view->Button->rect().center());

    view->SetWaitState(3);
    view->UpdateWait();
    EXPECT_TRUE(view->IsWaitShown());
    EXPECT_EQ(view->Disabled, 1);
    // What is under the pointer is the overlay, and clicking it or the
    // button itself does nothing.
    QWidget *under = view->childAt(onButton);
    ASSERT_NE(under, nullptr);
    EXPECT_NE(under, view->Button);
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(view.get(), onButton));
    QTest::mouseClick(view->Button, Qt::LeftButton);
    view->Button->setFocus();
    QTest::keyClick(view->Button, Qt::Key_Space);
    EXPECT_EQ(clicked.count(), 0);

    view->SetWaitState(0);
    view->UpdateWait();
    EXPECT_FALSE(view->IsWaitShown());
    EXPECT_EQ(view->Enabled, 1);
    QTest::mouseClick(view->childAt(onButton), Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(ViewBaseTest, SceletonModeDisablesClicksWithoutOverlay)
{
    auto view = MakeView();
    view->SetIsSceletonMode(true);
    view->SetWaitState(1);
    view->UpdateWait();
    EXPECT_FALSE(view->IsWaitShown());
    EXPECT_EQ(view->Disabled, 1);
    view->SetWaitState(0);
    view->UpdateWait();
    EXPECT_EQ(view->Enabled, 0);
}

TEST_F(ViewBaseTest, StatusStillUsedByATaskOutlivesTheView)
{
    auto status = std::make_shared<TRemoteData>();
    status->SetRemoteState(TRemoteDataState::Waiting);
    std::weak_ptr<TRemoteData> watch = status;
    auto view = MakeView();
    view->AddWaitStatus(QStringLiteral("list"), status);
    EXPECT_EQ(view->WaitStatus(QStringLiteral("list")), status);
    EXPECT_EQ(view->WaitStatus(QStringLiteral("other")), nullptr);

    view.reset(); // the view goes while the "task" still writes into it
    ASSERT_FALSE(watch.expired());
    status->SetRemoteState(TRemoteDataState::Success);
    status.reset(); // the task is done: now it goes
    EXPECT_TRUE(watch.expired());
}

TEST_F(ViewBaseTest, ConfigTextAndJsonConfig)
{
    auto view = MakeView();
    EXPECT_EQ(view->Config(), QString()); // no pairs: empty text

    view->SetConfig(QStringLiteral("  \t"));
    EXPECT_EQ(view->ConfigWrites, 1);
    EXPECT_FALSE(view->ConfigWasNull); // an empty object, not nil

    view->SetConfig(QStringLiteral(" {\"setting\":\"wide\"} "));
    EXPECT_EQ(view->Setting, QStringLiteral("wide"));
    EXPECT_EQ(view->Config(), QStringLiteral("{\"setting\":\"wide\"}"));

    for (const auto *text : {"[1,2]", "\"text\"", "{broken"}) {
        view->SetConfig(QString::fromLatin1(text));
        EXPECT_TRUE(view->ConfigWasNull) << text;
    }
}

TEST_F(ViewBaseTest, PeriodicRetrieve)
{
    TBroker broker;
    auto view = MakeView(nullptr, &broker);
    RViewBase next = view->ViewClass();

    view->ScreenTasks(next); // disabled
    EXPECT_EQ(view->Retrieves, 0);

    view->SetIsPeriodicallyDataRetrieveEnabled(true);
    view->ScreenTasks(next); // never retrieved yet
    EXPECT_EQ(view->Retrieves, 1);
    EXPECT_EQ(view->LastStartDataRetrieve(), FNow);

    const TDateTime started = FNow;
    FNow = started + view->PeriodicallyDataRetrieveInterval(); // exactly one interval: not yet
    view->ScreenTasks(next);
    EXPECT_EQ(view->Retrieves, 1);

    FNow += Second;
    view->SetWaitState(2); // pending: no retrieve however old the last one
    view->ScreenTasks(next);
    EXPECT_EQ(view->Retrieves, 1);
    view->SetWaitState(0);
    view->ScreenTasks(next);
    EXPECT_EQ(view->Retrieves, 2);
    EXPECT_EQ(next, view->ViewClass());

    view->SetBroker(nullptr);
    FNow += 1;
    view->ScreenTasks(next);
    EXPECT_EQ(view->Retrieves, 2);
}

TEST_F(ViewBaseTest, DeferredButtonRunsOnceAfterTheDelay)
{
    auto view = MakeView();
    RViewBase next = view->ViewClass();
    view->Button->setProperty("Tag", 1);
    QObject::connect(view->Button, &QPushButton::clicked, view.get(), [&view] { view->ButtonClick(view->Button); });

    QTest::mouseClick(view->Button, Qt::LeftButton);
    EXPECT_EQ(view->ErrorResets, 1);
    EXPECT_EQ(view->Disabled, 1);
    EXPECT_EQ(view->GetButtonIndex(), 1);

    FNow += 0.1 * Second;
    view->ScreenTasks(next);
    EXPECT_TRUE(view->Actions.isEmpty());
    FNow += 0.1 * Second;
    view->ScreenTasks(next);
    view->ScreenTasks(next);
    EXPECT_EQ(view->Actions, QList<int>{1});
    EXPECT_EQ(view->GetButtonIndex(), -1);
    EXPECT_EQ(view->GetButtonPressed(), 0);

    // a fast click runs on the very next tick
    QPushButton fast;
    fast.setProperty("Tag", 7);
    view->ButtonFastClick(&fast);
    view->ScreenTasks(next);
    EXPECT_EQ(view->Actions, (QList<int>{1, 7}));

    // an index the view does not know stays pending
    fast.setProperty("Tag", 5);
    view->ButtonFastClick(&fast);
    view->ScreenTasks(next);
    EXPECT_EQ(view->GetButtonIndex(), 5);
    EXPECT_EQ(view->GetButtonPressed(), 2);

    // a sender without an index gives the clicks back
    QObject plain;
    const int enabled = view->Enabled;
    view->ButtonFastClick(&plain);
    EXPECT_EQ(view->Enabled, enabled + 1);
    QFrame untagged;
    view->ButtonNavyClick(&untagged);
    EXPECT_EQ(view->Enabled, enabled + 2);

    // a coloured button waits like a plain one
    QFrame navy;
    navy.setProperty("Tag", 7);
    view->ButtonNavyClick(&navy);
    view->ScreenTasks(next);
    EXPECT_EQ(view->Actions, (QList<int>{1, 7}));
    FNow += 0.2 * Second;
    view->ScreenTasks(next);
    EXPECT_EQ(view->Actions, (QList<int>{1, 7, 7}));
}

TEST_F(ViewBaseTest, ConstructionFailureFreesTheViewAndRaises)
{
    TFailingView::Destroyed = 0;
    QWidget parent;
    EXPECT_THROW(TFailingView::StaticViewClass()->Create(&parent, nullptr), EInvalidOpException);
    EXPECT_EQ(TFailingView::Destroyed, 1);
    EXPECT_TRUE(parent.findChildren<TViewBase *>().isEmpty());
}

TEST_F(ViewBaseTest, ClassReferencesAndClassLevelOperations)
{
    QWidget parent;
    TViewBase *help = THelpView::StaticViewClass()->Create(&parent, nullptr);
    EXPECT_EQ(help->parentWidget(), &parent);
    EXPECT_EQ(ViewClassOf(help), THelpView::StaticViewClass());
    EXPECT_EQ(help->ClassName(), QStringLiteral("THelpView"));
    EXPECT_TRUE(help->IsHelpAvaliable());
    EXPECT_TRUE(IsViewHelp(THelpView::StaticViewClass()));
    EXPECT_FALSE(IsViewHelp(TTestView::StaticViewClass()));
    EXPECT_FALSE(IsViewHelp(nullptr));
    EXPECT_EQ(ViewClassOf(nullptr), nullptr);
    EXPECT_EQ(ViewClassOf(&parent), nullptr);
    EXPECT_TRUE(THelpView::StaticViewClass()->InheritsFrom(TViewBase::StaticViewClass()));
    EXPECT_FALSE(THelpView::StaticViewClass()->InheritsFrom(TTestView::StaticViewClass()));

    auto view = MakeView();
    EXPECT_FALSE(view->IsHelpAvaliable());
    EXPECT_EQ(view->TranslateTitle(), QString()); // key without text
    EXPECT_EQ(view->BookmarkTitle(), QString());
    auto *header = new QLabel(QStringLiteral("  Проекты  "), view->Container());
    header->setObjectName(QStringLiteral("LabelHeaderTitle"));
    EXPECT_EQ(view->BookmarkTitle(), QStringLiteral("Проекты"));
}

TEST_F(ViewBaseTest, ScreenOptionsSetFontsByStyleName)
{
    auto view = MakeView();
    view->SetBaseFontName(QStringLiteral("DejaVu Sans"));
    const struct
    {
        const char *Style;
        int Size;
    } labels[] = {{"labeltitlestyle", 20}, {"labeltitlealternatestyle", 20}, {"labelsubtitlestyle", 16},
                  {"labelvaluestyle", 12}, {"", 12}};
    QList<QLabel *> made;
    for (const auto &l : labels) {
        auto *label = new QLabel(QStringLiteral("x"), view->Container());
        label->setProperty("StyleName", QString::fromLatin1(l.Style));
        made.append(label);
    }
    auto *edit = new QLineEdit(view->Container());
    auto *tinted = new QPushButton(QStringLiteral("Сохранить"), view->Container());
    tinted->setProperty("StyleName", QStringLiteral("tintedbutton"));
    auto *other = new QPushButton(QStringLiteral("Сохранить"), view->Container());
    other->setProperty("StyleName", QStringLiteral("imagebutton"));
    other->setFixedWidth(33);
    // a nested view takes the outer view's theme and fonts
    auto nested = MakeView(view->Container());
    auto *inner = new QLabel(QStringLiteral("y"), nested->Container());
    view->SetTheme(QStringLiteral("dark"));

    view->ApplyScreenOptions();
    for (qsizetype i = 0; i < made.size(); ++i) {
        EXPECT_EQ(made[i]->font().pixelSize(), labels[i].Size) << labels[i].Style;
        EXPECT_EQ(made[i]->font().family(), QStringLiteral("DejaVu Sans"));
    }
    EXPECT_EQ(edit->font().pixelSize(), 12);
    EXPECT_EQ(tinted->width(), tinted->fontMetrics().horizontalAdvance(QStringLiteral("СохранитьWW")));
    EXPECT_EQ(other->width(), 33);
    EXPECT_EQ(nested->Theme(), QStringLiteral("dark"));
    EXPECT_EQ(inner->font().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(view->Container()->palette().color(QPalette::Window), QColor::fromRgba(0xFF444A58));

    // The host window's zoom scales every font, nested views' too.
    view->SetScale(150);
    view->ApplyScreenOptions();
    EXPECT_EQ(made[0]->font().pixelSize(), 30);
    EXPECT_EQ(edit->font().pixelSize(), 18);
    EXPECT_EQ(nested->Scale(), 150);
    EXPECT_EQ(inner->font().pixelSize(), 18);
    nested.release(); // owned by its parent
}

TEST_F(ViewBaseTest, ThemeColoursAndMonthTitles)
{
    auto view = MakeView();
    EXPECT_EQ(view->GetThemeColor(QStringLiteral("backgound")), 0xFFF5F6F8u);
    EXPECT_EQ(view->GetThemeColor(QStringLiteral("background")), 0u); // only the misspelt key exists
    EXPECT_EQ(view->GetThemeColor(QStringLiteral("grid_cell_font")), 0xFF334D6Eu);
    view->SetTheme(QStringLiteral("dark"));
    EXPECT_EQ(view->GetThemeColor(QStringLiteral("grid_cell_font")), 0xFFFFFFFFu);
    view->SetTheme(QStringLiteral("Dark")); // exactly "dark"
    EXPECT_EQ(view->GetThemeColor(QStringLiteral("area")), 0xFFFFFFFFu);

    EXPECT_EQ(view->RetrieveMonthTitle(1), QStringLiteral("Январь"));
    EXPECT_EQ(view->RetrieveMonthTitle(12), QStringLiteral("Декабрь"));
    EXPECT_EQ(view->RetrieveMonthTitle(0), QString());
    EXPECT_EQ(view->RetrieveMonthTitle(13), QString());
}

TEST_F(ViewBaseTest, ValueLabelCopyMenu)
{
    auto view = MakeView();
    auto *value = new QLabel(QStringLiteral("ИНН 7701234567"), view->Container());
    value->setProperty("StyleName", QStringLiteral("labelvaluestyle"));
    auto *plain = new QLabel(QStringLiteral("plain"), view->Container());
    view->InitializeView();
    view->show();
    auto *menu = view->findChild<QMenu *>(QStringLiteral("PopupMenuValue"));
    ASSERT_NE(menu, nullptr);

    QTest::mouseClick(value, Qt::LeftButton);
    EXPECT_EQ(view->ErrorResets, 1);
    EXPECT_FALSE(menu->isVisible());
    QTest::mouseClick(plain, Qt::RightButton);
    EXPECT_EQ(view->ErrorResets, 1);
    EXPECT_FALSE(menu->isVisible());

    QTest::mouseClick(value, Qt::RightButton);
    EXPECT_EQ(view->ErrorResets, 2);
    ASSERT_TRUE(menu->isVisible());
    auto *copy = view->findChild<QAction *>(QStringLiteral("MenuItemValueCopy"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->text(), QStringLiteral("Копировать"));
    copy->trigger();
    menu->hide();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("ИНН 7701234567"));
}

TEST_F(ViewBaseTest, ClearEditFiresNoChange)
{
    QLineEdit edit(QStringLiteral("text"));
    QSignalSpy changed(&edit, &QLineEdit::textChanged);
    TViewBase::ClearEdit(&edit);
    EXPECT_TRUE(edit.text().isEmpty());
    EXPECT_EQ(changed.count(), 0);
    edit.setText(QStringLiteral("again"));
    EXPECT_EQ(changed.count(), 1); // the handlers are back
}

TEST_F(ViewBaseTest, MessageDialogGoesThroughTheSeam)
{
    auto view = MakeView();
    TMessageDialogRequest seen;
    TViewBase::SetMessageDialogRunner([&seen](const TMessageDialogRequest &ARequest) {
        seen = ARequest;
        return TModalResult(TMsgDlgBtn::Yes);
    });
    const auto result = view->ShowMessageDialog(TMsgDlgType::Confirmation, QStringLiteral("Внимание"),
                                                QStringLiteral("Удалить?"),
                                                TMsgDlgBtn::Yes | TMsgDlgBtn::No | TMsgDlgBtn::Help);
    EXPECT_EQ(result, TModalResult(TMsgDlgBtn::Yes));
    EXPECT_EQ(seen.Type, TMsgDlgType::Confirmation);
    EXPECT_EQ(seen.Title, QStringLiteral("Внимание"));
    EXPECT_EQ(seen.Content, QStringLiteral("Удалить?"));
    EXPECT_EQ(seen.Buttons, TMsgDlgBtn::Yes | TMsgDlgBtn::No); // Help is dropped
}

TEST_F(ViewBaseTest, MessageBoxYesAndNoSpeakTheCurrentLocale)
{
    TLocaleManager::SetLocale(QStringLiteral("ru"));
    QStringList captions;
    // Answers the box once it is up.
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        answer.stop();
        captions << box->button(QMessageBox::Yes)->text() << box->button(QMessageBox::No)->text();
        box->button(QMessageBox::No)->click();
    });
    answer.start();
    TMessageDialogRequest request;
    request.Buttons = TMsgDlgBtn::Yes | TMsgDlgBtn::No;
    EXPECT_EQ(TViewBase::RunMessageDialog(request), TModalResult(TMsgDlgBtn::No));
    EXPECT_EQ(captions, (QStringList{QStringLiteral("ДА"), QStringLiteral("НЕТ")}));
}

TEST_F(ViewBaseTest, DialogPlacementNextToItsControl)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    THostWindow host;
    host.setGeometry(area.left() + 100, area.top() + 50, 400, 300);
    auto view = MakeView(&host);
    view->setGeometry(0, 0, 400, 300);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    QWidget form;
    form.resize(200, 100);

    const auto place = [&](int AControlY, int AControlH) {
        view->Button->setGeometry(50, AControlY, 100, AControlH);
        view->DialogMoveToButton(&form, view->Button, 0, 0);
    };
    place(10, 30); // room below
    const QPoint corner = view->Button->mapToGlobal(QPoint(view->Button->width(), 0));
    EXPECT_EQ(form.property("Tag").toInt(), 0);
    EXPECT_EQ(form.pos(), QPoint(std::max(area.left(), corner.x() - 200), corner.y() + 30));

    view->setGeometry(0, 0, 400, area.height());
    place(area.height() - 150, 30); // no room below: above
    EXPECT_EQ(form.property("Tag").toInt(), 1);
    EXPECT_EQ(form.y(), view->Button->mapToGlobal(QPoint(0, 0)).y() - 100);

    form.resize(200, area.height() - 20); // neither: top of the screen
    place(area.height() / 2, 30);
    EXPECT_EQ(form.property("Tag").toInt(), 0);
    EXPECT_EQ(form.y(), area.top());

    form.resize(200, 100);
    view->DialogMoveToButton(&form, nullptr, 0, 0); // no control: centred on the main window
    EXPECT_EQ(form.property("Tag").toInt(), 2);
    const QRect main = host.frameGeometry();
    EXPECT_EQ(form.pos(), QPoint(main.left() + (main.width() - 200) / 2, main.top() + (main.height() - 100) / 2));

    // a dialog's own view has no host among its ancestors: it centres on the
    // main window all the same, not on the screen
    QWidget dialog;
    auto dialogView = MakeView(&dialog);
    form.move(0, 0);
    dialogView->DialogMoveToCenter(&form);
    EXPECT_EQ(form.pos(), QPoint(main.left() + (main.width() - 200) / 2, main.top() + (main.height() - 100) / 2));
    dialogView.reset();
    view.release();
}

TEST_F(ViewBaseTest, ForwardersReachTheHostOrDoNothing)
{
    TLogCapture log;
    auto lonely = MakeView();
    lonely->ShowShadow(); // no host: nothing

    THostWindow host;
    auto *view = MakeView(&host).release();
    view->ShowShadow();
    EXPECT_EQ(host.Shadows, 1);
    host.Throw = true;
    view->ShowShadow();
    EXPECT_TRUE(log.Lines().contains(
        QStringLiteral("[TTestView.ShowShadow] exception: EInvalidOpException, detail: no shadow")))
        << log.Lines().join(u'\n').toStdString();

    // pop-ups go to the main window among the top-level windows
    view->StartPopupMessage(QStringLiteral("Готово"), QStringLiteral("TTestView"), TPopupMessageType::Error);
    EXPECT_EQ(host.Popups, QStringList{QStringLiteral("Готово|TTestView|1")});

    // the role goes on as it is; the base shows itself to every role
    TRole role;
    view->RoleChanged(&role);
    lonely->RoleChanged(&role);
    EXPECT_EQ(host.Roles, std::vector<TRole *>{&role});
    EXPECT_TRUE(view->IsVisibleAvailable(&role, nullptr));
    EXPECT_TRUE(view->IsVisibleAvailable(nullptr, nullptr));

    int bookmarks = 0;
    view->SetOnBookmarkChanged([&bookmarks](TViewBase *) { ++bookmarks; });
    view->BookmarkChanged();
    EXPECT_EQ(bookmarks, 1);
}

TEST_F(ViewBaseTest, LifeCycleStepsToleratedTwice)
{
    auto view = MakeView();
    view->SetWaitState(1);
    view->UpdateWait();
    view->SetIsScreenTasksEnabled(false);
    view->BeforeSwitchFromView();
    view->BeforeSwitchFromView();
    EXPECT_FALSE(view->IsWaitShown());
    view->AfterSwitchFromView();
    view->BeforeSwitchToView();
    EXPECT_TRUE(view->IsScreenTasksEnabled());
}

TEST_F(ViewBaseTest, CropToSquareKeepsTheCentre)
{
    QImage landscape(300, 100, QImage::Format_ARGB32);
    landscape.fill(Qt::red);
    for (int y = 0; y < 100; ++y)
        for (int x = 100; x < 200; ++x)
            landscape.setPixelColor(x, y, Qt::blue);
    const QImage square = TViewBase::CropToSquare(landscape);
    EXPECT_EQ(square.size(), QSize(100, 100));
    EXPECT_EQ(square.pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(square.pixelColor(99, 99), QColor(Qt::blue));

    QImage portrait(100, 300, QImage::Format_ARGB32);
    portrait.fill(Qt::red);
    for (int y = 100; y < 200; ++y)
        for (int x = 0; x < 100; ++x)
            portrait.setPixelColor(x, y, Qt::green);
    const QImage centre = TViewBase::CropToSquare(portrait);
    EXPECT_EQ(centre.size(), QSize(100, 100));
    EXPECT_EQ(centre.pixelColor(50, 0), QColor(Qt::green));

    auto view = MakeView();
    QLabel photo, placeholder;
    EXPECT_FALSE(view->LoadPhoto(QStringLiteral("/nonexistent/photo.png"), &photo, &placeholder, true));
    EXPECT_TRUE(photo.isHidden());
    EXPECT_FALSE(placeholder.isHidden());
}

TEST_F(ViewBaseTest, DownloadedPhotoIsCroppedOrReplacedByThePlaceholder)
{
    QTemporaryDir folder;
    TBroker broker;
    broker.SetDownloadedPath(folder.path());
    QImage landscape(300, 100, QImage::Format_ARGB32);
    landscape.fill(Qt::red);
    for (int y = 0; y < 100; ++y)
        for (int x = 100; x < 200; ++x)
            landscape.setPixelColor(x, y, Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(landscape.save(&buffer, "PNG"));
    const QString url = QStringLiteral("http://h.test/avatar.png");
    ASSERT_TRUE(broker.ApplyDownloadedFile(url, png));

    auto view = MakeView(nullptr, &broker);
    QLabel photo, placeholder;
    EXPECT_TRUE(view->LoadDownloadedPhoto(url, &photo, &placeholder, true));
    EXPECT_FALSE(photo.isHidden());
    EXPECT_TRUE(placeholder.isHidden());
    const QImage shown = photo.pixmap().toImage();
    EXPECT_EQ(shown.size(), QSize(100, 100));
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(Qt::blue));

    EXPECT_TRUE(view->LoadDownloadedPhoto(url, &photo, &placeholder, false));
    EXPECT_EQ(photo.pixmap().size(), QSize(300, 100));

    EXPECT_FALSE(view->LoadDownloadedPhoto(QStringLiteral("http://h.test/missing.png"), &photo, &placeholder, true));
    EXPECT_TRUE(photo.isHidden());
    EXPECT_TRUE(photo.pixmap().isNull());
    EXPECT_FALSE(placeholder.isHidden());

    auto unbrokered = MakeView();
    EXPECT_FALSE(unbrokered->LoadDownloadedPhoto(url, &photo, &placeholder, true));
    EXPECT_FALSE(placeholder.isHidden());
}

TEST_F(ViewBaseTest, HintsFollowThePointer)
{
    auto view = MakeView();
    auto *hinted = new QLabel(QStringLiteral("?"), view->Container());
    hinted->setProperty("Hint", QStringLiteral("<b>Подсказка</b>"));
    auto *other = new QLineEdit(view->Container());
    other->setProperty("Hint", QStringLiteral("Другая"));
    auto *bare = new QPushButton(QStringLiteral("b"), view->Container());
    view->InitializeView();
    view->show();

    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    QApplication::sendEvent(bare, &enter);
    EXPECT_EQ(view->HintTarget(), nullptr);
    QApplication::sendEvent(hinted, &enter);
    EXPECT_EQ(view->HintTarget(), hinted);
    QApplication::sendEvent(other, &enter);
    EXPECT_EQ(view->HintTarget(), other);
    QApplication::sendEvent(hinted, &leave); // not the current target
    EXPECT_EQ(view->HintTarget(), other);
    QApplication::sendEvent(other, &leave);
    EXPECT_EQ(view->HintTarget(), nullptr);

    IsShowHint = false;
    QApplication::sendEvent(hinted, &enter);
    IsShowHint = true;
    EXPECT_EQ(view->HintTarget(), nullptr);
    view->ShowHint(hinted);
    view->BeforeSwitchFromView();
    EXPECT_EQ(view->HintTarget(), nullptr);
}

TEST_F(ViewBaseTest, EditLooksFollowState)
{
    auto view = MakeView();
    QLineEdit *edit = nullptr;
    QFrame *frame = TViewBase::CreateEdit(view->Container(), edit);
    ASSERT_EQ(edit->parentWidget(), frame);
    EXPECT_EQ(frame->parentWidget(), view->Container());
    const auto style = [](QWidget *AWidget) { return AWidget->property(ViewStyleNameProperty).toString(); };

    const struct
    {
        bool Disabled, Focused, Error;
        const char *Frame, *Edit;
    } cases[] = {
        {false, false, false, "rectangleedit", "transparentedit"},
        {false, true, false, "rectangleeditfocused", "transparentedit"},
        {false, true, true, "rectangleediterror", "transparentedit"},
        {true, false, false, "rectangleedit", "transparenteditdisabled"},
    };
    for (const auto &c : cases) {
        TViewBase::ChangeEditStyle(edit, c.Disabled, c.Focused, c.Error);
        EXPECT_EQ(style(frame), QString::fromLatin1(c.Frame));
        EXPECT_EQ(style(edit), QString::fromLatin1(c.Edit));
        EXPECT_EQ(edit->isReadOnly(), c.Disabled);
    }
    TViewBase::ChangeEditHeaderStyle(edit, false, true, false);
    EXPECT_EQ(style(frame), QStringLiteral("rectangleeditheaderfocused"));
    TViewBase::ChangeGridCellEditStyle(edit, true);
    EXPECT_EQ(style(frame), QStringLiteral("rectanglegridcelleditfocused"));

    QWidget holder; // no frame around the edit: styled alone
    QLineEdit loose(&holder);
    TViewBase::ChangeEditStyle(&loose, false, true, true);
    EXPECT_EQ(style(&holder), QString());
    EXPECT_EQ(style(&loose), QStringLiteral("transparentedit"));
}

namespace {
// The usual MakeError override: its own tag, then the shared ending.
class TErrorView : public TViewBase
{
    CORVANTA_VIEW_CLASS(TErrorView)
public:
    explicit TErrorView(TBroker *ABroker) : TViewBase(ABroker) {}
    void MakeError(const QString &AErrorCodes) override
    {
        TViewBase::MakeError(AErrorCodes);
        QString code, message;
        if (CheckError(AErrorCodes, QStringLiteral("#save"), code))
            message = BuildErrorText(QStringLiteral("Не удалось сохранить"), code);
        FinishMakeError(AErrorCodes, message);
    }
    using TViewBase::MakeError;
};
CORVANTA_VIEW_CLASS_IMPL(TErrorView, TViewBase)
} // namespace

TEST_F(ViewBaseTest, ErrorsPopUpAndEndTheWait)
{
    THostWindow host;
    auto *view = static_cast<TErrorView *>(TErrorView::StaticViewClass()->Create(&host, nullptr));
    const struct
    {
        QString Codes, Popup;
    } cases[] = {
        {QStringLiteral("#save[PROCESS_DISABLED]"), QStringLiteral("Не удалось сохранить (функционал выключен).")},
        {QStringLiteral("#save[500]"), QStringLiteral("Не удалось сохранить (номер ошибки 500).")},
        {QStringLiteral("#save[403]#connection"), QStringLiteral("Отсутствует соединение с Интернет.")},
        {QStringLiteral("#server"), QStringLiteral("Отсутствует соединение с Интернет.")},
        {QStringLiteral("#other"), QString()},
        {QString(), QString()},
    };
    for (const auto &c : cases) {
        host.Popups.clear();
        view->SetWaitState(4);
        view->UpdateWait();
        view->SetWaitState(0);
        view->MakeError(c.Codes);
        EXPECT_FALSE(view->IsWaitShown()) << c.Codes.toStdString();
        EXPECT_EQ(host.Popups, c.Popup.isEmpty() ? QStringList() : QStringList{c.Popup + QStringLiteral("|TErrorView|1")})
            << c.Codes.toStdString();
    }
}

TEST_F(ViewBaseTest, EndSaveWaitTakesTheResultOverOnSuccessOnly)
{
    THostWindow host;
    auto *view = static_cast<TErrorView *>(TErrorView::StaticViewClass()->Create(&host, nullptr));
    TRemoteData status;
    int takenOver = 0;
    const auto end = [&] {
        return view->EndSaveWait(&status, QStringLiteral("#save"), QStringLiteral("Сохранено."), [&] { ++takenOver; });
    };
    view->SetWaitState(3);
    status.SetState(TDataState::Waiting);
    EXPECT_FALSE(end()) << "still running";
    EXPECT_EQ(view->GetWaitState(), 3);

    status.SetState(TDataState::Success);
    EXPECT_TRUE(end());
    EXPECT_EQ(takenOver, 1);
    EXPECT_EQ(view->GetWaitState(), 0);
    EXPECT_EQ(status.State(), TDataState::Idle);
    EXPECT_EQ(host.Popups, QStringList{QStringLiteral("Сохранено.|TErrorView|0")});

    host.Popups.clear();
    view->SetWaitState(3);
    status.SetState(TDataState::Failed);
    status.SetRemoteState(TRemoteDataState::Success);
    status.SetRemoteError(QStringLiteral("500"));
    EXPECT_TRUE(end());
    EXPECT_EQ(takenOver, 1) << "a failure takes nothing over";
    EXPECT_EQ(host.Popups, QStringList{QStringLiteral("Не удалось сохранить (номер ошибки 500).|TErrorView|1")});
}

TEST_F(ViewBaseTest, EditFocusHandlersRestyle)
{
    auto view = MakeView();
    QLineEdit *edit = nullptr;
    QFrame *frame = TViewBase::CreateEdit(view->Container(), edit);
    const auto style = [](QWidget *AWidget) { return AWidget->property(ViewStyleNameProperty).toString(); };
    view->EditEditableEnter(edit);
    EXPECT_EQ(view->ErrorResets, 1);
    EXPECT_EQ(style(frame), QStringLiteral("rectangleeditfocused"));
    EXPECT_FALSE(edit->isReadOnly());
    view->EditEditableExit(edit);
    EXPECT_EQ(style(frame), QStringLiteral("rectangleedit"));
    view->EditEnter(edit);
    EXPECT_TRUE(edit->isReadOnly());
    view->EditHeaderEditableEnter(edit);
    EXPECT_EQ(style(frame), QStringLiteral("rectangleeditheaderfocused"));
    view->GridCellEditExit(edit);
    EXPECT_EQ(style(frame), QStringLiteral("rectanglegridcell"));
}

TEST_F(ViewBaseTest, LabelColumnTakesTheWidestFirstLine)
{
    auto view = MakeView();
    QLabel *shortLabel = nullptr;
    QLabel *longLabel = nullptr;
    QFrame *first = TViewBase::CreateLabel(view->Container(), shortLabel);
    QFrame *second = TViewBase::CreateLabel(view->Container(), longLabel);
    shortLabel->setText(QStringLiteral("Имя"));
    longLabel->setText(QStringLiteral("Подразделение\nи ещё очень длинная вторая строка"));
    const QFontMetrics metrics = longLabel->fontMetrics();
    const int widest = metrics.horizontalAdvance(QStringLiteral("Подразделение."));
    const int extra = metrics.horizontalAdvance(QStringLiteral("W"));

    const double width = view->AlignLabelWidths({shortLabel, longLabel}, true);
    EXPECT_EQ(width, (widest + extra) / 2 * 2);
    EXPECT_EQ(first->width(), int(width));
    EXPECT_EQ(second->width(), int(width));
    EXPECT_EQ(view->AlignLabelWidths({shortLabel, longLabel}, false), widest / 2 * 2);
}
