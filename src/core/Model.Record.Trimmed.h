#pragma once
// CORVANTA_TRIMMED_FIELD(Name): a text field of a declared record
// (Model.Record.h) whose setter stores the value with the characters up to
// U+0020 stripped from both ends (Trim); a new record holds an empty text.
// Leaves the class in its public part.
#include "core/Core.Strings.h"
#include "core/Model.Record.h"

#define CORVANTA_TRIMMED_FIELD(Name)                                                                            \
public:                                                                                                         \
    QString Name() const { return this->LockedRead(F##Name, QString()); }                                      \
    void Set##Name(const QString &AValue) { this->LockedWrite(F##Name, Trim(AValue)); }                         \
                                                                                                                \
private:                                                                                                        \
    QString F##Name;                                                                                            \
                                                                                                                \
public:
