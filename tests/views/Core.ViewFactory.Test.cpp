#include "views/base/Core.ViewFactory.h"

#include "support/LogCapture.h"

#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class TFactoryViewA : public TViewBase
{
    CORVANTA_VIEW_CLASS(TFactoryViewA)
public:
    explicit TFactoryViewA(TBroker *ABroker) : TViewBase(ABroker) {}
    static void LazyRegisterView(RViewBase ASelf)
    {
        if (ASelf == StaticViewClass())
            Registered.append(ASelf->ClassName());
    }
    static inline QStringList Registered;
};
CORVANTA_VIEW_CLASS_IMPL(TFactoryViewA, TViewBase)

// Inherits A's class operation: it must not register A's texts again.
class TFactoryViewB : public TFactoryViewA
{
    CORVANTA_VIEW_CLASS(TFactoryViewB)
public:
    explicit TFactoryViewB(TBroker *ABroker) : TFactoryViewA(ABroker) {}
};
CORVANTA_VIEW_CLASS_IMPL(TFactoryViewB, TFactoryViewA)

class ViewFactoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TViewFactory::Finalize();
        TFactoryViewA::Registered.clear();
        TViewFactory::SetViewParent(&FParent);
        TViewFactory::SetOnViewCreate([this](RViewBase AClass, TViewBase *&AView) {
            ++FCreated;
            if (FFailCreate)
                throw EInvalidOpException(QStringLiteral("cannot"));
            AView = AClass->Create(TViewFactory::ViewParent(), nullptr);
        });
        TViewFactory::SetOnViewDestroy([this](RViewBase AClass, TViewBase *&AView) {
            FDestroyed.append(AClass ? AClass->ClassName() : QStringLiteral("nil"));
            delete AView;
            AView = nullptr;
        });
    }
    void TearDown() override { TViewFactory::Finalize(); }

    QWidget FParent;
    int FCreated = 0;
    bool FFailCreate = false;
    QStringList FDestroyed;
};

} // namespace

TEST_F(ViewFactoryTest, RegistrationAndLookUp)
{
    TViewFactory::ViewRegister(TFactoryViewA::StaticViewClass());
    TViewFactory::ViewRegister(TFactoryViewB::StaticViewClass());
    EXPECT_THROW(TViewFactory::ViewRegister(TFactoryViewA::StaticViewClass()), Exception);
    TViewFactory::ServiceRegister(QStringLiteral("request:dismiss"), TFactoryViewA::StaticViewClass());
    TViewFactory::ServiceRegister(QStringLiteral("system_message:request:x"), TFactoryViewB::StaticViewClass());
    TViewFactory::ServiceRegister(QStringLiteral("request:completion_of_the_month"), TFactoryViewB::StaticViewClass());
    EXPECT_THROW(TViewFactory::ServiceRegister(QStringLiteral("request:dismiss"), TFactoryViewB::StaticViewClass()),
                 Exception);

    EXPECT_EQ(TViewFactory::GetClass(QStringLiteral("TFactoryViewA")), TFactoryViewA::StaticViewClass());
    EXPECT_EQ(TViewFactory::GetClass(QStringLiteral("tfactoryviewa")), nullptr); // exact keys
    EXPECT_EQ(TViewFactory::GetClass(QString()), nullptr);
    EXPECT_EQ(TViewFactory::GetService(QString()), nullptr);
    EXPECT_EQ(TViewFactory::GetService(QStringLiteral("request:dismiss")), TFactoryViewA::StaticViewClass());
    EXPECT_EQ(TViewFactory::ServiceNamesToArray(QStringLiteral("request:")),
              (QStringList{QStringLiteral("request:dismiss"), QStringLiteral("request:completion_of_the_month")}));
    EXPECT_EQ(TViewFactory::ServiceNamesToArray(QString()).size(), 3);
    EXPECT_EQ(TViewFactory::ViewNamesToArray(),
              (QStringList{QStringLiteral("TFactoryViewA"), QStringLiteral("TFactoryViewB")}));

    TViewFactory::LazyRegisterViews();
    EXPECT_EQ(TFactoryViewA::Registered, QStringList{QStringLiteral("TFactoryViewA")});

    TViewFactory::Clear(); // classes go, services stay
    EXPECT_EQ(TViewFactory::GetClass(QStringLiteral("TFactoryViewA")), nullptr);
    EXPECT_EQ(TViewFactory::GetService(QStringLiteral("request:dismiss")), TFactoryViewA::StaticViewClass());
}

TEST_F(ViewFactoryTest, HeldViewsAreMadeOnceAndFreedThroughTheHost)
{
    TLogCapture log;
    TViewFactory::ViewRegister(TFactoryViewA::StaticViewClass());

    TViewBase *single = TViewFactory::GetView(QStringLiteral("TFactoryViewA"));
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->parentWidget(), &FParent);
    EXPECT_EQ(TViewFactory::GetView(TFactoryViewA::StaticViewClass()), single);
    EXPECT_EQ(FCreated, 1);

    TViewBase *first = TViewFactory::GetViews(QStringLiteral("TFactoryViewA"), QStringLiteral("1"));
    TViewBase *second = TViewFactory::GetViews(TFactoryViewA::StaticViewClass(), QStringLiteral("2"));
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_NE(first, single);
    EXPECT_EQ(TViewFactory::GetViews(QStringLiteral("TFactoryViewA"), QStringLiteral("1")), first);
    EXPECT_EQ(FCreated, 3);

    QWidget other;
    TViewFactory::SetViewParent(&other);
    EXPECT_EQ(single->parentWidget(), &other);
    EXPECT_EQ(second->parentWidget(), &other);

    TViewFactory::Remove(QStringLiteral("TFactoryViewA"), QStringLiteral("  ")); // blank id: the single view
    EXPECT_EQ(FDestroyed, QStringList{QStringLiteral("TFactoryViewA")});
    EXPECT_EQ(TViewFactory::GetViews(QStringLiteral("TFactoryViewA"), QStringLiteral("1")), first);
    TViewFactory::Remove(TFactoryViewA::StaticViewClass(), QStringLiteral(" 1 "));
    EXPECT_EQ(FDestroyed.size(), 2);

    TViewFactory::Clear();
    EXPECT_EQ(FDestroyed.size(), 3); // view "2"
    EXPECT_TRUE(log.Lines().isEmpty()) << log.Lines().join(u'\n').toStdString();
}

TEST_F(ViewFactoryTest, FailuresGiveNullAndALogLine)
{
    TLogCapture log;
    EXPECT_EQ(TViewFactory::GetView(QStringLiteral("TMissing")), nullptr);
    EXPECT_EQ(TViewFactory::GetView(QString()), nullptr);
    EXPECT_EQ(TViewFactory::GetView(RViewBase(nullptr)), nullptr);
    EXPECT_EQ(TViewFactory::GetViews(QStringLiteral("TMissing"), QStringLiteral("7")), nullptr);

    TViewFactory::ViewRegister(TFactoryViewA::StaticViewClass());
    FFailCreate = true;
    EXPECT_EQ(TViewFactory::GetView(QStringLiteral("TFactoryViewA")), nullptr);
    FFailCreate = false;
    EXPECT_NE(TViewFactory::GetView(QStringLiteral("TFactoryViewA")), nullptr); // the next call tries again

    EXPECT_EQ(log.Lines(),
              (QStringList{
                  QStringLiteral("[TViewFactory.GetView] class: TMissing, exception: EViewFactoryError, detail: View "
                                 "class \"TMissing\" not registred"),
                  QStringLiteral("[TViewFactory.GetMultiViews] class: TMissing, id: 7, exception: EViewFactoryError, "
                                 "detail: View class \"TMissing\" not registred"),
                  QStringLiteral("[TViewFactory.GetView] class: TFactoryViewA, exception: EInvalidOpException, "
                                 "detail: cannot"),
              }));
}

TEST_F(ViewFactoryTest, WithoutADestroyRoutineViewsAreDeleted)
{
    TViewFactory::ViewRegister(TFactoryViewA::StaticViewClass());
    TViewFactory::SetOnViewDestroy({});
    QPointer<TViewBase> view = TViewFactory::GetView(QStringLiteral("TFactoryViewA"));
    ASSERT_FALSE(view.isNull());
    TViewFactory::Remove(QStringLiteral("TFactoryViewA"));
    EXPECT_TRUE(view.isNull());
}
