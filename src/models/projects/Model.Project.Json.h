#pragma once
// A project's JSON both ways.
//
// Read (TProject::Fields()): the project object of a reply, its blocks and
// the card's block layout. Ids are read as 32-bit integers (-1 when missing
// or beyond); moments are taken as UTC and read into local time; amounts are
// empty when missing or not numbers; the customer's mark is rounded half to
// even. A reply without "status" gives Unknow.
//
// The layout {"config": [{"type", "is_visible", "order"}, ...]} is read entry
// by entry as given, then repaired once with CheckBlocksOrder: places out of
// range or taken are handed out again, smallest first. An entry of an unknown
// type is skipped. It is written as exactly BlockCount entries, one per place
// 0..12 in that sequence (an empty object for a place no block holds).
//
// Written: the members of the update body whose tag the mask holds (an empty
// mask: all of them): "#Id#", "#ClientSystemId#" (both left out below 0),
// "#Number#", "#TypeProject#", "#Title#", "#City#", "#ClientCompany#",
// "#ClientStructure#", "#ClientLogoUrl#", "#ClientPreviewLogoUrl#" (any of
// the four writes the client company's id, each its own member of the client
// company), "#Company#", "#Structure#", "#Status#", "#Satisfaction#",
// "#Blocks#". Empty texts and negative ids go out as null.
#include "core/Core.Json.h"

#include <QByteArray>
#include <QString>

class TProject;
class TProjects;
class TProjectBlockTeams;

// Clears AProject and reads the project object AValue into it (anything but
// an object leaves it cleared). False only without a project. Failures of
// the reading reach the caller; the layout is repaired before they leave.
bool ParseProject(const TJsonValue *AValue, TProject *AProject);
// Clears AProjects and appends a project per object element of the array
// AValue. False without a list, or (the list cleared) when one cannot be added.
bool ParseProjects(const TJsonValue *AValue, TProjects *AProjects);
// The list's totals from the reply's "additional_data": "total_proceeds_sum",
// "total_expenses_sum", "total_profit_sum"; each empty when missing. False only without a list.
bool ParseProjectsTotals(const TJsonValue *AValue, TProjects *AProjects);
// Clears ATeams and reads "client_members" and "members" of the object
// AValue (a project, or the reply of the teams call). False only without a block.
bool ParseProjectTeams(const TJsonValue *AValue, TProjectBlockTeams *ATeams);
// Applies the layout object AValue (the project's "blocks") to AProject's blocks.
void ParseProjectBlocks(const TJsonValue *AValue, TProject *AProject);
// The layout object of AProject's blocks.
TJsonValue MakeProjectBlocksJson(const TProject &AProject);

// The project object with the members AMask asks for; an empty object
// without a project. Raises ELockError when the project's lock is not entered.
TJsonValue MakeProjectJson(const TProject *AProject, const QString &AMask);
// {"project": MakeProjectJson(project, mask)}, compact UTF-8; the customer's
// mark goes with the mask "#Satisfaction#".
QByteArray MakeProjectBody(const TProject *AProject, const QString &AMask);
// The card's update: {"project": {"client_system_id" (only with
// AIsWithClientSystem; null below 0), "name", "type_project_id",
// "town_id", "client_company_id", "company_id", "structure_id" (each only
// when 0 or more), "status", "blocks"}}.
QByteArray MakeProjectFullBody(const TProject *AProject, bool AIsWithClientSystem);
// {"new_project": {"name", "copy_blocks": the parts to copy, of "members"
// (the team), "estimates", "tenders", "freelancers", in that order}}.
QByteArray MakeDuplicateBody(const QString &ATitle, bool AIsCopyTeam, bool AIsCopyEstimates, bool AIsCopyTenders,
                             bool AIsCopyFreelancers);
// The three writers give an empty body, logged as "[MakeProjectBody]" or
// "[MakeDuplicateBody]", when it cannot be built.
