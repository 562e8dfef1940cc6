// The texts the main window registers for every screen: the translation
// groups "common" and "main_menu" with their built-in defaults, and the
// light theme.
#include "core/Core.Exceptions.h"
#include "core/Core.Logging.h"
#include "forms/main/Form.Main.h"
#include "models/common/Model.Theme.h"
#include "models/common/Model.Translate.h"

namespace {

struct TFormMainText
{
    const char *Key;
    const char *Default;
};

const TFormMainText FormMainCommonTexts[] = {
    {"id", ""},
    {"code", ""},
    {"title", ""},
    {"international", ""},
    {"ltr", ""},
    {"app_title", "Nelvarion ERP"},
    {"data_error", "Отсутствует соединение с Интернет."},
    {"error", "Ошибка"},
    {"warning", "Внимание"},
    {"button_yes", "ДА"},
    {"button_no", "НЕТ"},
    {"button_ok", "OK"},
    {"button_cancel", "ОТМЕНА"},
    {"button_clear", "ОЧИСТИТЬ"},
    {"button_prev", "НАЗАД"},
    {"button_next", "ДАЛЕЕ"},
    {"button_select_all", "ВЫБРАТЬ ВСЁ"},
    {"button_unselect_all", "СНЯТЬ ВСЁ"},
    {"button_clear_filters", "ОЧИСТИТЬ ФИЛЬТРЫ"},
    {"button_hide_filters", "СВЕРНУТЬ ФИЛЬТРЫ"},
    {"button_show_filters", "РАЗВЕРНУТЬ ФИЛЬТРЫ"},
    {"button_export_to_excel", "ЭКСПОРТ В EXCEL"},
    {"button_import_from_excel", "ИМПОРТ ИЗ EXCEL"},
    {"checkbox_on", "да"},
    {"checkbox_off", "нет"},
    {"filter", "Фильтр"},
    {"filter_all", "Все"},
    {"client_system", "Клиент ERP"},
    {"select_client_system", "Выберите клиента ERP:"},
    {"select_file", "Выберите файл"},
    {"select_item", "Выбор"},
    {"select_items", "Выбор"},
    {"date", "dd.mm.yyyy"},
    {"time", "hh:nn"},
    {"datetime", "dd.mm.yyyy hh:nn"},
};

const char *const FormMainMonths[] = {"Январь", "Февраль", "Март",     "Апрель",  "Май",    "Июнь",
                                      "Июль",   "Август",  "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};
const char *const FormMainShortMonths[] = {"янв", "фев", "мар", "апр", "май", "июн",
                                           "июл", "авг", "сен", "окт", "ноя", "дек"};

const TFormMainText FormMainMenuTexts[] = {
    {"main_menu_main", "Главная"},
    {"main_menu_subordinates", "Подчиненные"},
};

// Registers the group with its keys once: a second start-up registration in
// the same process (tests) adds no second copy of the keys.
template <class TKeys>
void FormMainRegisterGroup(const QString &AGroup, TKeys &&ARegisterKeys)
{
    if (TTranslatesManager::GetGroups().contains(AGroup))
        return;
    TTranslatesManager::Register(AGroup);
    ARegisterKeys();
}

} // namespace

void TFormMain::RegisterTranslates()
{
    const QString common = QStringLiteral("common");
    FormMainRegisterGroup(common, [&] {
        for (const TFormMainText &text : FormMainCommonTexts)
            TTranslatesManager::Register(common, QString::fromUtf8(text.Key), QString::fromUtf8(text.Default));
        for (int month = 1; month <= 12; ++month)
            TTranslatesManager::Register(common, QStringLiteral("month_%1").arg(month),
                                         QString::fromUtf8(FormMainMonths[month - 1]));
        for (int month = 1; month <= 12; ++month)
            TTranslatesManager::Register(common, QStringLiteral("month_short_%1").arg(month),
                                         QString::fromUtf8(FormMainShortMonths[month - 1]));
    });
    const QString menu = QStringLiteral("main_menu");
    FormMainRegisterGroup(menu, [&] {
        for (const TFormMainText &text : FormMainMenuTexts)
            TTranslatesManager::Register(menu, QString::fromUtf8(text.Key), QString::fromUtf8(text.Default));
    });
}

void TFormMain::RegisterThemes()
{
    TThemesManager::Register(QStringLiteral("light"));
}

void RegisterFormMain()
{
    try {
        TFormMain::RegisterTranslates();
        TFormMain::RegisterThemes();
    } catch (const std::exception &e) {
        TLogger::Send(QStringLiteral("[Form.Main.DoInitialize] exception: ") + ExceptionDetail(e), TLogLevel::Error);
    }
}
