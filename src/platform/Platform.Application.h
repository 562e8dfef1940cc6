#pragma once
// The application object. No exception may cross Qt's event loop, so event
// delivery is wrapped: whatever an event handler throws goes to the
// application's exception event and the loop goes on.
#include <QApplication>
#include <exception>
#include <functional>

class TApplication : public QApplication
{
    Q_OBJECT
public:
    using TExceptionEvent = std::function<void(QObject *ASender, const std::exception_ptr &AException)>;

    TApplication(int &argc, char **argv);
    ~TApplication() override;

    // The running application object when it is a TApplication, else null.
    static TApplication *Current();

    // With no event set, an escaped exception is logged at Error. Set it at
    // start-up: events of every thread pass through notify and read it.
    void SetOnException(TExceptionEvent AHandler);
    const TExceptionEvent &OnException() const { return FOnException; }

    bool notify(QObject *AReceiver, QEvent *AEvent) override;

private:
    void HandleException(const std::exception_ptr &AException) noexcept;

    TExceptionEvent FOnException;
};
