// RTF reader: any bytes load without failing (or are refused as not RTF),
// and what loads survives being written and read again with the same text.
#include "platform/Platform.Rtf.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *AData, size_t ASize)
{
    // Fonts need a GUI application; the offscreen platform needs no display.
    // A host that has its own application (a replaying test) keeps it.
    static const std::unique_ptr<QGuiApplication> app = []() -> std::unique_ptr<QGuiApplication> {
        if (QCoreApplication::instance())
            return nullptr;
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fuzz_rtf";
        static char *argv[] = {name, nullptr};
        return std::make_unique<QGuiApplication>(argc, argv);
    }();
    QTextDocument first;
    try {
        RtfToDocument(RtfFileText(QByteArray(reinterpret_cast<const char *>(AData), qsizetype(ASize))), first);
    } catch (const ERtfError &) {
        return 0;
    }
    QTextDocument second;
    RtfToDocument(DocumentToRtf(first), second);
    if (first.toPlainText() != second.toPlainText())
        std::abort();
    return 0;
}
