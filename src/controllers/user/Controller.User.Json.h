#pragma once
// The user object of the service in both directions: reading a user or a
// list of users from a reply, the embedded user other payloads carry, the
// body of the user create and update calls and the body of the invitation.
#include <QByteArray>
#include <QString>

class TJsonValue;
class TUser;
class TUsers;

// Clears AUser and, when AJson is an object, fills it from the members (a
// missing or null member reads as the cleared value, except "locale", which
// then reads as empty). Ids are read to their full 64 bits. False only
// without a user.
bool ParseUser(const TJsonValue &AJson, TUser *AUser);
// Clears AUsers and appends a user per object element of the array AJson
// (other elements skipped). False only without a list.
bool ParseUsers(const TJsonValue &AJson, TUsers *AUsers);

// The user embedded in another payload. Each part is written when AMask is
// empty or holds its tag (case-sensitive; any separator): "#Id#",
// "#ClientSystemId#", "#LocaleId#", "#Phone#", "#Email#", "#Role#",
// "#IsOnline#", "#LastName#", "#FirstName#", "#MiddleName#", "#Job#",
// "#PhotoUrl#", "#PreviewPhotoUrl#". Empty texts go out as null. An empty
// object without a user.
TJsonValue MakeUserJson(const TUser *AUser, const QString &AMask);

// {"user": {...}} of the create (AIsNew) and update calls, compact UTF-8.
// Creating sends the client system and a temporary password flag; updating
// sends a password only when one is set. Documents and the photo chosen
// from local files go as data URLs. Empty (logged) when it cannot be built.
QByteArray MakeUserRequestBody(const TUser *AUser, bool AIsNew);

// {"users": [{"surname", "name", "phone", "email"}, ...]} of the
// invitation, empty texts as null. Empty (logged) when it cannot be built.
QByteArray MakeAddBody(const TUsers *AUsers);
