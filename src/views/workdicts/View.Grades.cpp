#include "views/workdicts/View.Grades.h"
#include "views/workdicts/View.WorkDicts.Register.h"

CORVANTA_VIEW_CLASS_IMPL(TViewGrades, TViewBaseRegister)

TViewGrades::TViewGrades(TBroker *ABroker)
    : TViewRegisterOf(
          ABroker,
          {QStringLiteral("РЕЕСТР ГРЕЙДОВ"), QStringLiteral("Не удается добавить новый грейд"),
           QStringLiteral("Грейд используется, удаление невозможно"), QStringLiteral("Не удается удалить грейд"),
           QStringLiteral("Не удается сохранить грейд")},
          {IntegerColumn(QStringLiteral("Level"), QStringLiteral("Грейд"), 100, &TGrade::Level, &TGrade::SetLevel)
               .Filtered(&TFilterGrades::SetLevel)
               .Sorted(&TFilterGrades::SetIsSortByLevel),
           TitleColumn(QStringLiteral("Название"), 150),
           NumberColumn(QStringLiteral("Salary"), QStringLiteral("Оклад"), 150, &TGrade::Salary, &TGrade::SetSalary)
               .Filtered(&TFilterGrades::SetSalary)
               .Sorted(&TFilterGrades::SetIsSortBySalary),
           NumberColumn(QStringLiteral("TravelSum"), QStringLiteral("Командировочные"), 180, &TGrade::TravelSum,
                        &TGrade::SetTravelSum)
               .Filtered(&TFilterGrades::SetTravelSum)
               .Sorted(&TFilterGrades::SetIsSortByTravelSum),
           CheckColumn(QStringLiteral("Visible"), QStringLiteral("Отображение"), 140, QStringLiteral("Показывать"),
                       &TGrade::Visible, &TGrade::SetVisible)},
          WorkDictRegisterOptions())
{
}

void TViewGrades::RegisterHelp()
{
    const char *const paragraphs[] = {
        "Для начала немного теории. Что такое грейд? Грейд - это аналог звания в армии. Можно также сказать, что это "
        "показатель старшинства и профессионализма не связанный прямо с занимаемой должностью, хотя, как правило "
        "логическая корреляция существует. Занимая одну и ту же должность сотрудник может со временем расти в грейде по "
        "мере роста своего профессионализма. В то же время сотрудник имея один и тот же грейд может менять должности, "
        "если смена должности проиходит не вертикально, а горизонтально или если карьерный рост был вынужденной мерой "
        "для компании и не связан с реальными заслугами сотрудника. Чаще всего рост грейда происходит в ходе аттестации "
        "или ассесмента сотрудника..",
        "Этот экран нужен в первую очередь для компаний применяющих грейдовую систему работы, а также для тех, кто хочет "
        "установить гибкий размер командировочных компенсаций в зависимости от значимости сотрудника в компании. К "
        "показателю грейда в компании могут быть также привязаны многие другие параметры, что бывает очень удобно.",
        "С помощью этого экрана вы можете создать новые грейды и присваивать им размер заработной платы который в "
        "дальнейшем будет рекомендован в Профиле пользователя. При этом в настройках профиля пользователя можно "
        "установить любой размер оклада, но рекомендованный оклад позволит упростить задачу.",
        "Также на этом экране можно установить для каждого грейда свой размер командировочных.",
        "В любой момент вы можете поменять название грейда. Но будьте осторожны с этой возможностью, так как в этом "
        "случае название поменяется во всех элементах ERP системы, в том числе у уже уволенных струдников.",
        "Если вы хотите удалить грейд, то это можно сделать только если он не используется.",
        "Если грейд существовал в прошлом, но сейчас стал не актуальным, вы можете снять галочку в столбце «Показывать». "
        "В этом случае грейд пропадёт из всех выборов, но останется в старых настройках пользователей.",
    };
    QStringList help;
    for (const char *paragraph : paragraphs) {
        if (!help.isEmpty())
            help << QString();
        help << QString::fromUtf8(paragraph);
    }
    SetHelp(help);
}
