#include "views/templates/View.DocumentTemplates.h"

#include "core/Core.Common.Files.h"
#include "platform/Platform.Desktop.h"
#include "platform/Platform.FileDialog.h"

CORVANTA_VIEW_CLASS_IMPL(TViewDocumentTemplates, TViewBaseRegister)

namespace {

TRegisterTexts DocumentTemplatesTexts()
{
    TRegisterTexts texts{QStringLiteral("ШАБЛОНЫ ДОКУМЕНТОВ"),
                         QStringLiteral("Не удается добавить новый шаблон документов"),
                         QStringLiteral("Шаблон документов используется, удаление невозможно"),
                         QStringLiteral("Не удается удалить шаблон документов"),
                         QStringLiteral("Не удается сохранить шаблон документов")};
    texts.ListFailed = QStringLiteral("Не удается загрузить список шаблонов документов");
    texts.DeleteQuestion = QStringLiteral("Вы действительно желаете удалить шаблон документа?");
    texts.Deleted = QStringLiteral("Шаблон документа #name#удален.");
    texts.ActionFailed = QStringLiteral("Не удается загрузить файл в шаблон документов");
    texts.ClientSystemCaption = QStringLiteral("Клиент ERP");
    texts.ClientSystemPickTitle = QStringLiteral("Выберите клиента ERP:");
    return texts;
}

} // namespace

TViewDocumentTemplates::TViewDocumentTemplates(TBroker *ABroker)
    : TViewRegisterOf(ABroker, DocumentTemplatesTexts(),
                      {TitleColumn(QStringLiteral("Название документа"), 250),
                       ButtonColumn(QStringLiteral("View"), QStringLiteral("Открыть"), 120, QStringLiteral("›"),
                                    [](TViewRegisterOf &AView, TDocumentTemplate &ATemplate) {
                                        static_cast<TViewDocumentTemplates &>(AView).OpenStoredFile(ATemplate);
                                        return false;
                                    })
                           .Viewing()
                           .LockedBy([](const TDocumentTemplate &ATemplate) { return ATemplate.DocumentUrl().isEmpty(); }),
                       CheckColumn(QStringLiteral("Visible"), QStringLiteral("Отображение"), 120, QString(),
                                   &TDocumentTemplate::Visible, &TDocumentTemplate::SetVisible),
                       ButtonColumn(QStringLiteral("Upload"), QStringLiteral("Загрузить"), 120, QStringLiteral("↑"),
                                    [](TViewRegisterOf &AView, TDocumentTemplate &ATemplate) {
                                        static_cast<TViewDocumentTemplates &>(AView).UploadFile(ATemplate);
                                        return false;
                                    })},
                      // A tenant chosen here becomes the one the whole program works in.
                      {.RightKey = QStringLiteral("document_templates"),
                       .IsStriped = true,
                       .DeleteWidth = 90,
                       .IsClientSystemProgramWide = true,
                       .IsClearFilters = true})
{
}

void TViewDocumentTemplates::RegisterHelp()
{
    SetHelp({});
}

void TViewDocumentTemplates::OpenStoredFile(const TDocumentTemplate &ATemplate)
{
    const QString url = ATemplate.DocumentUrl();
    QString message = QStringLiteral("Нет загруженного файла в шаблоне документов");
    if (!url.isEmpty()) {
        // Only the cache's own copy is opened, never a path the service names.
        const QString path = Broker()->RetrieveDownloadedFileName(url);
        if (!path.isEmpty() && OpenDocument(path))
            return;
        message = QStringLiteral("Не удается открыть файл \"") + url + QStringLiteral("\".");
    }
    ShowShadow();
    ShowMessageDialog(TMsgDlgType::Warning, Translate(QStringLiteral("warning")), message,
                      TMsgDlgButtons(TMsgDlgBtn::OK));
    HideShadow();
}

void TViewDocumentTemplates::UploadFile(const TDocumentTemplate &ATemplate)
{
    ShowShadow();
    const QString path = ChooseOpenFile(this, QStringLiteral("Выберите документ для загрузки"),
                                        QStringLiteral("Все файлы|*.*|Документы|*.doc;*.docx;*.pdf;*.xls;*.xlsx;"
                                                       "*.ppt;*.pptx"));
    HideShadow();
    if (path.isEmpty())
        return;
    if (!IsFileReadable(path)) {
        MakeError(QStringLiteral("#action"));
        return;
    }
    // The picked file travels in this update only; the entry on screen keeps no path.
    TDocumentTemplate upload;
    upload.Assign(&ATemplate);
    upload.SetDocumentFileName(path);
    FUploadId = ATemplate.Id();
    // A status of its own: a rename's answer is never read as the upload's.
    FStatusUpload = std::make_shared<TBrokerTaskStatus<TDocumentTemplate>>();
    StartEntityUpdate<TDocumentTemplateEntity>(Broker(), FStatusUpload, &upload);
    StartWaitAction();
}

TStatusOutcome TViewDocumentTemplates::WaitItemAction()
{
    QString url;
    const TStatusOutcome outcome = WatchStatus(FStatusUpload.get(), QStringLiteral("#action"),
                                               [&] { url = FStatusUpload->Entity().DocumentUrl(); });
    if (!outcome.IsSuccess())
        return outcome;
    if (const int index = MutableItems().IndexOfById(FUploadId, false); index >= 0)
        MutableItems().GetItem(index).SetDocumentUrl(url);
    if (!url.isEmpty())
        Broker()->StartDownloadFile(url);
    StartPopupMessage(QStringLiteral("Файл успешно загружен."), ClassName(), TPopupMessageType::Info);
    return outcome;
}
