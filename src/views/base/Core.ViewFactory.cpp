#include "views/base/Core.ViewFactory.h"

#include "core/Core.Logging.h"
#include "core/Core.Strings.h"

#include <QWidget>

#include <utility>
#include <vector>

namespace {
// Insertion-ordered table with exact (case-sensitive) keys.
template <class TValue>
class TTable
{
public:
    TValue *Find(const QString &AKey)
    {
        for (auto &[key, value] : FItems)
            if (key == AKey)
                return &value;
        return nullptr;
    }
    void Add(const QString &AKey, TValue AValue)
    {
        if (Find(AKey))
            throw EListError(QStringLiteral("Duplicates not allowed"));
        FItems.emplace_back(AKey, std::move(AValue));
    }
    void Set(const QString &AKey, TValue AValue)
    {
        if (TValue *value = Find(AKey))
            *value = std::move(AValue);
        else
            FItems.emplace_back(AKey, std::move(AValue));
    }
    void Remove(const QString &AKey)
    {
        std::erase_if(FItems, [&AKey](const auto &AItem) { return AItem.first == AKey; });
    }
    std::vector<std::pair<QString, TValue>> &Items() { return FItems; }
    void Clear() { FItems.clear(); }

private:
    std::vector<std::pair<QString, TValue>> FItems;
};

struct TFactoryState
{
    TTable<RViewBase> Services;
    TTable<RViewBase> ViewClasses;
    TTable<TViewBase *> Views;
    TTable<TViewBase *> MultiViews;
    QWidget *ViewParent = nullptr;
    TViewFactoryEvent OnViewCreate;
    TViewFactoryEvent OnViewDestroy;
};

TFactoryState &State()
{
    static TFactoryState Value;
    return Value;
}

void LogError(const QString &AText, const std::exception &e)
{
    TLogger::Send(AText + QStringLiteral(", exception: ") + ExceptionDetail(e), TLogLevel::Error);
}

// The host's destroy routine when set, else a plain guarded delete.
void FreeView(RViewBase AClass, TViewBase *AView)
{
    if (!AView)
        return;
    if (const auto &destroy = State().OnViewDestroy) {
        destroy(AClass, AView);
        return;
    }
    AView->setParent(nullptr);
    delete AView;
}

TViewBase *CreateView(const QString &AClassName, const QString &AKey, TTable<TViewBase *> &ATable)
{
    RViewBase *cls = State().ViewClasses.Find(AClassName);
    if (!cls)
        throw EViewFactoryError(QStringLiteral("View class \"") + AClassName + QStringLiteral("\" not registred"));
    TViewBase *view = nullptr;
    if (const auto &create = State().OnViewCreate) {
        try {
            create(*cls, view);
            if (view)
                ATable.Set(AKey, view);
        } catch (...) {
            if (view) {
                view->setParent(nullptr);
                delete view;
            }
            throw;
        }
    }
    return view;
}
} // namespace

void TViewFactory::ViewRegister(RViewBase ARClass)
{
    if (!ARClass)
        throw EArgumentException(QStringLiteral("No view class"));
    State().ViewClasses.Add(ARClass->ClassName(), ARClass);
}

void TViewFactory::ServiceRegister(const QString &AServiceName, RViewBase ARClass)
{
    State().Services.Add(AServiceName, ARClass);
}

RViewBase TViewFactory::GetClass(const QString &AClassName)
{
    if (AClassName.isEmpty())
        return nullptr;
    RViewBase *cls = State().ViewClasses.Find(AClassName);
    return cls ? *cls : nullptr;
}

RViewBase TViewFactory::GetService(const QString &AServiceName)
{
    if (AServiceName.isEmpty())
        return nullptr;
    RViewBase *cls = State().Services.Find(AServiceName);
    return cls ? *cls : nullptr;
}

QStringList TViewFactory::ServiceNamesToArray(const QString &APrefix)
{
    QStringList names;
    for (const auto &item : State().Services.Items())
        if (item.first.startsWith(APrefix))
            names << item.first;
    return names;
}

QStringList TViewFactory::ViewNamesToArray()
{
    QStringList names;
    for (const auto &item : State().ViewClasses.Items())
        names << item.first;
    return names;
}

void TViewFactory::LazyRegisterViews()
{
    for (const auto &item : State().ViewClasses.Items())
        item.second->LazyRegisterView();
}

QWidget *TViewFactory::ViewParent() { return State().ViewParent; }

void TViewFactory::SetViewParent(QWidget *AParent)
{
    State().ViewParent = AParent;
    for (auto &[key, view] : State().Views.Items()) {
        try {
            if (view)
                view->setParent(AParent);
        } catch (const std::exception &e) {
            LogError(QStringLiteral("[TViewFactory.SetViewParent.1] class: ") + key, e);
        }
    }
    for (auto &[key, view] : State().MultiViews.Items()) {
        try {
            if (view)
                view->setParent(AParent);
        } catch (const std::exception &e) {
            const qsizetype dot = key.indexOf(u'.');
            LogError(QStringLiteral("[TViewFactory.SetViewParent.2] class: ") + key.left(dot) + QStringLiteral(", id: ")
                         + key.mid(dot + 1),
                     e);
        }
    }
}

void TViewFactory::SetOnViewCreate(TViewFactoryEvent AEvent) { State().OnViewCreate = std::move(AEvent); }

void TViewFactory::SetOnViewDestroy(TViewFactoryEvent AEvent) { State().OnViewDestroy = std::move(AEvent); }

TViewBase *TViewFactory::GetView(const QString &AClassName)
{
    if (AClassName.isEmpty())
        return nullptr;
    if (TViewBase **view = State().Views.Find(AClassName))
        return *view;
    try {
        return CreateView(AClassName, AClassName, State().Views);
    } catch (const std::exception &e) {
        LogError(QStringLiteral("[TViewFactory.GetView] class: ") + AClassName, e);
    }
    return nullptr;
}

TViewBase *TViewFactory::GetView(RViewBase ARClass) { return ARClass ? GetView(ARClass->ClassName()) : nullptr; }

TViewBase *TViewFactory::GetViews(const QString &AClassName, const QString &AId)
{
    if (AClassName.isEmpty())
        return nullptr;
    const QString key = AClassName + u'.' + AId;
    if (TViewBase **view = State().MultiViews.Find(key))
        return *view;
    try {
        return CreateView(AClassName, key, State().MultiViews);
    } catch (const std::exception &e) {
        LogError(QStringLiteral("[TViewFactory.GetMultiViews] class: ") + AClassName + QStringLiteral(", id: ") + AId, e);
    }
    return nullptr;
}

TViewBase *TViewFactory::GetViews(RViewBase ARClass, const QString &AId)
{
    return ARClass ? GetViews(ARClass->ClassName(), AId) : nullptr;
}

void TViewFactory::Remove(const QString &AClassName, const QString &AId)
{
    if (AClassName.isEmpty())
        return;
    const QString id = Trim(AId);
    try {
        RViewBase cls = GetClass(AClassName);
        auto &table = id.isEmpty() ? State().Views : State().MultiViews;
        const QString key = id.isEmpty() ? AClassName : AClassName + u'.' + id;
        TViewBase *view = nullptr;
        if (TViewBase **found = table.Find(key))
            view = *found;
        table.Remove(key);
        FreeView(cls, view);
    } catch (const std::exception &e) {
        LogError(QStringLiteral("[TViewFactory.Remove] view class: ") + AClassName
                     + (id.isEmpty() ? QString() : QStringLiteral(", id: ") + id),
                 e);
    }
}

void TViewFactory::Remove(RViewBase ARClass, const QString &AId)
{
    if (ARClass)
        Remove(ARClass->ClassName(), AId);
}

void TViewFactory::Clear()
{
    auto views = std::move(State().Views.Items());
    State().Views.Clear();
    for (auto &[key, view] : views) {
        try {
            FreeView(GetClass(key), view);
        } catch (const std::exception &e) {
            LogError(QStringLiteral("[TViewFactory.Clear.1] view class: ") + key, e);
        }
    }
    auto multi = std::move(State().MultiViews.Items());
    State().MultiViews.Clear();
    for (auto &[key, view] : multi) {
        const qsizetype dot = key.indexOf(u'.');
        const QString className = key.left(dot);
        try {
            FreeView(GetClass(className), view);
        } catch (const std::exception &e) {
            LogError(QStringLiteral("[TViewFactory.Clear.2] view class: ") + className + QStringLiteral(", id: ")
                         + key.mid(dot + 1),
                     e);
        }
    }
    State().ViewClasses.Clear();
}

void TViewFactory::Finalize()
{
    Clear();
    State().Services.Clear();
    State().ViewParent = nullptr;
    State().OnViewCreate = nullptr;
    State().OnViewDestroy = nullptr;
}
