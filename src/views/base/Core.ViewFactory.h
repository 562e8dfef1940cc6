#pragma once
// TViewFactory: the process-wide registry of view classes, filled by the
// registration functions of the view areas at start-up. It also holds view
// instances (one per class, or one per class and id) made through the host's
// create routine. Everything runs on the UI thread; the tables are not locked.
#include "core/Core.Exceptions.h"
#include "views/base/View.Base.h"

#include <QStringList>

CORVANTA_DECLARE_EXCEPTION(EViewFactoryError, Exception)

class TViewFactory
{
public:
    // Never instantiated by callers.
    TViewFactory() = delete;

    // Raise on a duplicate key; the first registration stays.
    static void ViewRegister(RViewBase ARClass);
    static void ServiceRegister(const QString &AServiceName, RViewBase ARClass);
    // Null for an empty or unregistered name.
    static RViewBase GetClass(const QString &AClassName);
    static RViewBase GetService(const QString &AServiceName);
    // Names starting with APrefix (all for an empty prefix), in registration order.
    static QStringList ServiceNamesToArray(const QString &APrefix);
    static QStringList ViewNamesToArray();
    // LazyRegisterView of every registered class; a failure reaches the caller.
    static void LazyRegisterViews();

    static QWidget *ViewParent();
    static void SetViewParent(QWidget *AParent);
    static void SetOnViewCreate(TViewFactoryEvent AEvent);
    static void SetOnViewDestroy(TViewFactoryEvent AEvent);

    // The factory's view of that class (and id), made on first use; null
    // (and a log line) for an unregistered class or a failing create routine.
    static TViewBase *GetView(const QString &AClassName);
    static TViewBase *GetView(RViewBase ARClass);
    static TViewBase *GetViews(const QString &AClassName, const QString &AId);
    static TViewBase *GetViews(RViewBase ARClass, const QString &AId);
    // Frees and forgets the view of that class (a blank id: the single view).
    static void Remove(const QString &AClassName, const QString &AId = QString());
    static void Remove(RViewBase ARClass, const QString &AId = QString());
    // Frees every held view and forgets the classes; services stay.
    static void Clear();
    // Clear, then forget the services and the routines too (process end, tests).
    static void Finalize();
};
