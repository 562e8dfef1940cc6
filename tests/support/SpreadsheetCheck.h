#pragma once
// A second opinion on written workbooks: the system's python3 with openpyxl,
// when installed. Tests skip their checks when it is not.
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

class TSpreadsheetCheck
{
public:
    static QString Python() { return QStringLiteral("/usr/bin/python3"); }

    static bool IsAvailable()
    {
        static const bool available = Run(QStringLiteral("import openpyxl"), {});
        return available;
    }

    // Runs the script with the arguments; true when it exits with 0.
    static bool Run(const QString &AScript, const QStringList &AArguments, QByteArray *AOutput = nullptr)
    {
        QProcess process;
        process.start(Python(), QStringList{QStringLiteral("-c"), AScript} + AArguments);
        if (!process.waitForFinished(30000))
            return false;
        if (AOutput)
            *AOutput = process.readAllStandardOutput();
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

    // The first sheet as openpyxl sees it: {"title", "freeze", "merged": [...],
    // "cells": {"A1": {"value", "type", "bold", "horizontal", "number_format"}}};
    // dates and times of day come as ISO texts.
    static QJsonObject Describe(const QString &AFileName)
    {
        QByteArray output;
        Run(QStringLiteral(R"(
import sys, json, datetime, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
cells = {}
for row in ws.iter_rows():
    for c in row:
        if c.value is None:
            continue
        v = c.value.isoformat() if isinstance(c.value, (datetime.datetime, datetime.time)) else c.value
        cells[c.coordinate] = {"value": v, "type": c.data_type, "bold": bool(c.font.b),
                               "horizontal": c.alignment.horizontal or "", "number_format": c.number_format}
print(json.dumps({"title": ws.title, "freeze": ws.freeze_panes or "",
                  "merged": sorted(str(r) for r in ws.merged_cells.ranges), "cells": cells}))
)"),
            {AFileName}, &output);
        return QJsonDocument::fromJson(output).object();
    }
};
