#include "views/workdicts/View.Jobs.h"

#include "views/workdicts/View.Job.Brief.h"

CORVANTA_VIEW_CLASS_IMPL(TViewJobs, TViewBaseRegister)

TViewJobs::TViewJobs(TBroker *ABroker)
    : TViewRegisterOf(
          ABroker,
          {QStringLiteral("ДОЛЖНОСТИ"), QStringLiteral("Не удается добавить новую должность"),
           QStringLiteral("Должность используется, удаление невозможно"), QStringLiteral("Не удается удалить должность"),
           QStringLiteral("Не удается сохранить должность")},
          {TitleColumn(QStringLiteral("Название должности"), 250),
           CheckColumn(QStringLiteral("IsDefault"), QStringLiteral("По умолчанию"), 90, QString(), &TJob::IsDefault,
                       &TJob::SetIsDefault)
               .Exclusive(),
           CheckColumn(QStringLiteral("Visible"), QStringLiteral("Видимость"), 90, QString(), &TJob::Visible,
                       &TJob::SetVisible),
           ButtonColumn(QStringLiteral("Brief"), QStringLiteral("Редактировать должностную инструкцию"), 140,
                        QStringLiteral("→"),
                        [this](TViewRegisterOf &, TJob &AJob) {
                            FSelectedJobId = AJob.Id();
                            RequestView(TViewJobBrief::StaticViewClass());
                            return false;
                        })
               .Viewing(),
           CheckColumn(QStringLiteral("BriefVisible"), QStringLiteral("Показывать всем должностную инструкцию"), 160,
                       QString(), &TJob::BriefVisible, &TJob::SetBriefVisible)},
          {QStringLiteral("jobs"), false, true, 90})
{
}

const TJob *TViewJobs::SelectedJob() const
{
    const int index = Items().IndexOfById(FSelectedJobId, false);
    return index >= 0 ? &Items().GetItem(index) : nullptr;
}

void TViewJobs::RegisterHelp() { SetHelp(JobsHelpLines()); }

QStringList JobsHelpLines()
{
    return {QStringLiteral("Должность может называться, так как принято в вашей компании. Нет никаких ограничений по "
                            "тому, как вы решите её назвать. Название должности никак не влияет на функционал "
                            "сотрудника в ERP системе. Это справочная информация, которая будет одним из "
                            "опознавательных свойств сотрудника для вас, а также будет видна самому сотруднику в ERP."),
             QString(),
             QStringLiteral("С помощью этого экрана вы можете добавить новые должности, которые станут доступны в "
                            "выборе должности сотрудника на экране «Профиль пользователя»."),
             QString(),
             QStringLiteral("В любой момент вы можете поменять название должности. Но будьте осторожны с этой "
                            "возможностью, так как в этом случае это название поменяется у всех действующих и "
                            "уволенных сотрудников."),
             QString(),
             QStringLiteral("Если вы хотите удалить должность, убедитесь, что она не используется никем из "
                            "сотрудников. Сделать это можно на экране «Пользователи»."),
             QStringLiteral("Если какие-то должности существовали в компании в прошлом и вы хотите чтобы в профилях "
                            "уволенных пользователей они сохранились, но не показывались больше в выпадающем списке "
                            "при выборе новых должностей снимите галочку в столбце «Показывать».")};
}
