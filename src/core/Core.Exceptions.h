#pragma once
// The program's exception family. Every failure message names the exception's
// class, so each class carries its own name.
#include <QString>
#include <QByteArray>
#include <exception>

class Exception : public std::exception
{
public:
    explicit Exception(QString message = {}) : FMessage(std::move(message)), FWhat(FMessage.toUtf8()) {}
    virtual QString ClassName() const { return QStringLiteral("Exception"); }
    const QString &Message() const noexcept { return FMessage; }
    const char *what() const noexcept override { return FWhat.constData(); }

private:
    QString FMessage;
    QByteArray FWhat;
};

#define CORVANTA_DECLARE_EXCEPTION(Name, Base)                                   \
    class Name : public Base                                                     \
    {                                                                            \
    public:                                                                      \
        using Base::Base;                                                        \
        QString ClassName() const override { return QStringLiteral(#Name); }     \
    };

CORVANTA_DECLARE_EXCEPTION(EInvalidOpException, Exception)
CORVANTA_DECLARE_EXCEPTION(EConvertError, Exception)
CORVANTA_DECLARE_EXCEPTION(EArgumentException, Exception)
CORVANTA_DECLARE_EXCEPTION(EArgumentOutOfRangeException, EArgumentException)
CORVANTA_DECLARE_EXCEPTION(EInvalidCast, Exception)
CORVANTA_DECLARE_EXCEPTION(EListError, Exception)
CORVANTA_DECLARE_EXCEPTION(EOutOfMemory, Exception)
CORVANTA_DECLARE_EXCEPTION(ENullException, Exception)
// Silent abort: ends an operation quietly; never reported as a failure.
CORVANTA_DECLARE_EXCEPTION(EAbort, Exception)
// A programming error caught by a run-time check.
CORVANTA_DECLARE_EXCEPTION(EAssertionFailed, Exception)

// Class name and message of any caught exception: ours report their own,
// standard ones their demangled type.
QString ExceptionClassName(const std::exception &e);
QString ExceptionMessage(const std::exception &e);
// "<class>, detail: <message>", the tail of every failure line.
QString ExceptionDetail(const std::exception &e);
