#include "views/systemprocess/View.SystemProcess.Enableds.Find.h"

#include "views/base/Core.ViewFactory.h"
#include "views/base/View.Translate.h"

#include <QStringList>

CORVANTA_VIEW_CLASS_IMPL(TViewSystemProcessEnabledsFind, TViewBaseFindV2)

QString TSystemProcessEnabledsFindDecl::ItemTitle(const TSystemProcessKind &AItem)
{
    return TranslateText(AItem.Code(), AItem.Code());
}

QString SystemProcessSearchKinds(const QString &AText)
{
    if (AText.isEmpty())
        return {};
    QStringList codes;
    for (const QString &name : TViewFactory::ServiceNamesToArray(QStringLiteral("request:")))
        codes << name.mid(name.indexOf(u':') + 1);
    const QStringList words = AText.split(u' ');
    for (qsizetype n = words.size(); n > 0; --n) {
        const QString phrase = words.mid(0, n).join(u' ').toUpper();
        QStringList found;
        for (const QString &code : codes)
            if (TranslateText(code).toUpper().contains(phrase))
                found << code;
        if (!found.isEmpty())
            return found.join(u',');
    }
    return {};
}
