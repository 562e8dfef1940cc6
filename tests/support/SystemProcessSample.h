#pragma once
// Filled system-process blocks and configurations for tests, and every
// setting of a block as one comparable line.
#include "models/systemprocess/Model.SystemProcess.h"

#include <QStringList>

// A block with every setting away from its cleared value, assignees of all
// three kinds included (only those of AAlgorithm travel).
inline void FillSystemProcessBlock(TSystemProcessConfigBlock &ABlock, TSystemProcessBlockAlgorithm AAlgorithm)
{
    ABlock.SetIsEnabled(true);
    ABlock.SetAlgorithm(AAlgorithm);
    ABlock.SetUserId(5);
    ABlock.SetUserLastName("Иванов");
    ABlock.SetUserFirstName("Иван");
    ABlock.SetUserMiddleName("Иванович");
    TSystemProcessCompany company;
    company.SetCompanyId(12);
    company.SetCompany("ООО Ромашка");
    company.SetUserId(7);
    company.SetUserLastName("Петров");
    ABlock.Companies().Add(&company);
    ABlock.Companies().Add(std::int64_t{3});
    TSystemProcessUser user;
    user.SetId(8);
    user.SetIsDefault(true);
    user.SetLastName("Сидоров");
    user.SetFirstName("Сидор");
    ABlock.Users().Add(&user);
    ABlock.Users().Add(std::int64_t{9});
    ABlock.SetIsFinishByComment(true);
    ABlock.SetIsFinishByDocument(true);
    ABlock.SetIsTotalTimeEditable(true);
    ABlock.SetIsTimeEditable(true);
    ABlock.SetIsRejectable(true);
    ABlock.SetIsEditable(true);
    ABlock.SetIsFileUploadable(true);
    ABlock.SetIsDeadlineMasterNotify(false);
    ABlock.SetIsRejectAuthorNotify(false);
    ABlock.SetTotalTime(3);
    ABlock.SetTime(90);
    ABlock.SetIsMotivation(true);
    ABlock.SetBonusStart(1.5);
    ABlock.SetBonusEnd(10);
    ABlock.SetPenaltyStart(0.25);
    ABlock.SetPenaltyEnd(4);
    ABlock.SetIsManual(true);
    ABlock.SetManual(" {\\rtf1 Шаг} ");
}

inline QString SystemProcessNullableText(const Nullable<double> &AValue)
{
    return AValue.IsEmpty() ? QStringLiteral("null") : QString::number(AValue.Value(), 'g', 15);
}
inline QString SystemProcessNullableText(const Nullable<std::int32_t> &AValue)
{
    return AValue.IsEmpty() ? QStringLiteral("null") : QString::number(AValue.Value());
}

// Every setting of the block; entries as "id:name:user..." in list order.
inline QString SystemProcessBlockFields(const TSystemProcessConfigBlock &ABlock)
{
    QStringList companies;
    for (const TSystemProcessCompany *c : ABlock.Companies().ToArray())
        companies << QStringList{QString::number(c->CompanyId()), c->Company(), QString::number(c->UserId()),
                                 c->UserTitle()}
                         .join(u':');
    QStringList users;
    for (const TSystemProcessUser *u : ABlock.Users().ToArray())
        users << QStringList{QString::number(u->Id()), QString::number(u->IsDefault()), u->Title()}.join(u':');
    const auto flag = [](bool AValue) { return QString::number(AValue); };
    return QStringList{flag(ABlock.IsEnabled()),
                       TSystemProcessBlockAlgorithmHelper::ToString(ABlock.Algorithm()),
                       QString::number(ABlock.UserId()),
                       ABlock.UserTitle(),
                       companies.join(u','),
                       users.join(u','),
                       flag(ABlock.IsFinishByComment()) + flag(ABlock.IsFinishByDocument()),
                       flag(ABlock.IsTotalTimeEditable()) + flag(ABlock.IsTimeEditable()) +
                           flag(ABlock.IsRejectable()) + flag(ABlock.IsEditable()) + flag(ABlock.IsFileUploadable()),
                       flag(ABlock.IsDeadlineMasterNotify()) + flag(ABlock.IsRejectAuthorNotify()),
                       SystemProcessNullableText(ABlock.TotalTime()),
                       SystemProcessNullableText(ABlock.Time()),
                       flag(ABlock.IsMotivation()),
                       SystemProcessNullableText(ABlock.BonusStart()),
                       SystemProcessNullableText(ABlock.BonusEnd()),
                       SystemProcessNullableText(ABlock.PenaltyStart()),
                       SystemProcessNullableText(ABlock.PenaltyEnd()),
                       flag(ABlock.IsManual()),
                       ABlock.Manual()}
        .join(u'|');
}

// A process with a configuration of its own and three filled blocks.
inline void FillSystemProcess(TSystemProcess &AProcess, std::int64_t AId, std::int64_t AConfigId)
{
    AProcess.SetId(AId);
    AProcess.SetSystemProcessType("dismiss");
    AProcess.SetTitle("Увольнение");
    AProcess.SetDescription("Заявка на увольнение");
    AProcess.SetComment("Проверено");
    TSystemProcessConfig &config = AProcess.Config();
    config.SetId(AConfigId);
    config.SetSystemProcessId(AId);
    config.SetClientSystemId(7);
    config.SetIsEnabled(true);
    config.SetIsProject(true);
    FillSystemProcessBlock(config.Approval(), TSystemProcessBlockAlgorithm::User);
    FillSystemProcessBlock(config.Execute(), TSystemProcessBlockAlgorithm::Companies);
    FillSystemProcessBlock(config.Confirmation(), TSystemProcessBlockAlgorithm::Users);
}
