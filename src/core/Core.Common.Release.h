#pragma once
// Safe release of owned objects and the class names of log tags. A destructor
// or a terminate request that throws is logged here and never reaches the
// caller, so shutdown paths can release everything they own unconditionally.
// (Widgets are released by the UI library; this unit is Qt Core only.)
#include <QString>
#include <exception>
#include <memory>

namespace CoreRelease {
// One Error line: ATag + "<class>, detail: <message>" (AError null: an unknown throw).
void LogFailure(const char *ATag, const std::exception *AError) noexcept;

// Runs AAction inside an inner guard (AInnerTag) and an outer one (AOuterTag);
// nothing escapes.
template <class TAction>
void Guarded(TAction &&AAction, const char *AInnerTag, const char *AOuterTag) noexcept
{
    try {
        try {
            AAction();
        } catch (const std::exception &e) {
            LogFailure(AInnerTag, &e);
        } catch (...) {
            LogFailure(AInnerTag, nullptr);
        }
    } catch (const std::exception &e) {
        LogFailure(AOuterTag, &e);
    } catch (...) {
    }
}
} // namespace CoreRelease

// Destroys the object (AObject is empty afterwards). Does nothing when it is empty.
template <class T>
void SafeFree(std::unique_ptr<T> &&AObject) noexcept
{
    T *object = AObject.release();
    if (!object)
        return;
    // The one place that deletes by hand: unique_ptr::reset is noexcept and
    // would terminate on a destructor declared noexcept(false).
    CoreRelease::Guarded([object] { delete object; }, "[InternalSafeFree(TObject)] exception: ",
                         "[SafeFree(TObject)] exception: ");
}

// Anything that can be asked to stop: worker threads set a flag their loop checks.
template <class TThread>
concept TerminatableThread = requires(TThread &AThread) { AThread.Terminate(); };

// Asks the thread to stop and returns at once: it neither waits for it nor frees it.
template <TerminatableThread TThread>
void SafeTerminate(TThread *AThread) noexcept
{
    if (AThread)
        CoreRelease::Guarded([AThread] { AThread->Terminate(); }, "[InternalSafeTerminate] exception: ",
                             "[SafeTerminate] exception: ");
}

// Inside a catch block: one Error line ATag + "<class>, detail: <message>" of
// the exception being handled (anything that is no std::exception reads as unknown).
void LogCurrentException(const QString &ATag) noexcept;

// AObjectClassName when it is AClassName, else "AObjectClassName(AClassName)":
// a failure inside an inherited method names the object's class first.
QString RetrieveClassName(const QString &AClassName, const QString &AObjectClassName);

// TClass needs StaticClassName(), the object ClassName().
template <class TClass, class TObject>
QString RetrieveClassName(const TObject &AObject)
{
    return RetrieveClassName(TClass::StaticClassName(), AObject.ClassName());
}
