#pragma once
// The words the game's online client and the score server both speak: script names, form fields,
// answer words and separators. Header-only and dependency-free so the game can include it.
#include <cstddef>
#include <string>
#include <string_view>

namespace rl::protocol {

// Score server scripts, relative to the score server's base address.
inline constexpr std::string_view kPostScore = "PostScoreRL.php";
inline constexpr std::string_view kGetScore = "GetScoreRL.php";
inline constexpr std::string_view kGetScoreCountry = "GetScoreCountryRL.php";
inline constexpr std::string_view kGetDataMultiplayer = "GetDataMultiplayerRL.php";
inline constexpr std::string_view kGetMissions = "GetMissions.php";
inline constexpr std::string_view kGetChallenge = "GetChallenge.php";

// Link service addresses, relative to the link service's base address.
inline constexpr std::string_view kChangeLink = "Others/ChangeLink.php";
inline constexpr std::string_view kStoreGameQuery = "?index=0";
inline constexpr std::string_view kChangeLinkIndex = "index";
inline constexpr std::string_view kShareIcon = "Others/Icons/IconBrisklark.png";
inline constexpr std::string_view kPrivacyPolicy = "Others/PrivacyPolicy.html";

// Form field names, in the order the game adds them.
inline constexpr std::string_view kFieldTable = "table";
inline constexpr std::string_view kFieldIdUser = "idUser";
inline constexpr std::string_view kFieldName = "name";
inline constexpr std::string_view kFieldAvatar = "avatar";
inline constexpr std::string_view kFieldScore = "score";
inline constexpr std::string_view kFieldCountry = "country";
inline constexpr std::string_view kFieldWin = "win";
inline constexpr std::string_view kFieldLose = "lose";
inline constexpr std::string_view kFieldFail = "fail";
inline constexpr std::string_view kFieldLimit = "limit";

// The tables the game addresses and how many rows it asks for.
inline constexpr std::string_view kScoreTable = "useRushline";
inline constexpr std::string_view kMissionsTable = "MissionsVomble";
inline constexpr std::string_view kChallengeTable = "ChallengeVomble";
inline constexpr int kTableLimit = 30;

// Answer words.
inline constexpr std::string_view kDone = "Done";     // a stored post
inline constexpr std::string_view kNoData = "null";   // a read with nothing to answer
inline constexpr std::string_view kNullValue = "Null"; // the game's "no value" in fields

// Answer shapes.
inline constexpr char kFieldSeparator = ';';
inline constexpr char kRowSeparator = '\n';
inline constexpr char kRangeSeparator = ',';
inline constexpr std::size_t kScoreRowFields = 3;  // name;avatar;score
inline constexpr std::size_t kMissionFields = 6;   // id;date;item;count;reward kind;reward amount
inline constexpr std::size_t kChallengeFields = 5; // id;date;word;reward kind;low,high

// The social service, relative to the score server's base address. Answers are JSON; a request
// acting for a player carries the access token its login issued.
inline constexpr std::string_view kSocialLogin = "social/login";          // POST name, scope
inline constexpr std::string_view kSocialGraph = "social/graph";          // + "/me", "/{id}/scores", …
inline constexpr std::string_view kSocialActivate = "social/activate";    // POST, no fields needed
inline constexpr std::string_view kSocialShare = "social/share";          // POST link, title, description, picture
inline constexpr std::string_view kSocialAppRequests = "social/apprequests";  // POST message, title, to, max_recipients, data
inline constexpr std::string_view kSocialFieldToken = "access_token";
inline constexpr std::string_view kSocialFieldName = "name";
inline constexpr std::string_view kSocialFieldScope = "scope";
inline constexpr std::string_view kSocialFieldScore = "score";
inline constexpr std::string_view kSocialFieldLink = "link";
inline constexpr std::string_view kSocialFieldTitle = "title";
inline constexpr std::string_view kSocialFieldDescription = "description";
inline constexpr std::string_view kSocialFieldPicture = "picture";
inline constexpr std::string_view kSocialFieldMessage = "message";
inline constexpr std::string_view kSocialFieldTo = "to";
inline constexpr std::string_view kSocialFieldMaxRecipients = "max_recipients";
inline constexpr std::string_view kSocialFieldData = "data";
inline constexpr std::size_t kSocialMaxName = 32;  // bytes of a display name after cleaning

inline constexpr std::string_view kFormContentType = "application/x-www-form-urlencoded";

// Names and avatar addresses are stored as sent; in a table answer a field separator or line break
// would split the row, so the server replaces them there (an address keeps its meaning
// percent-encoded). The game reads its own posted row back through the same two.
inline void AppendAnsweredName(std::string& out, std::string_view name) {
    for (char c : name) {
        if (c == kFieldSeparator) out += ',';
        else if (c == '\n' || c == '\r') out += ' ';
        else out += c;
    }
}

inline void AppendAnsweredAvatar(std::string& out, std::string_view avatar) {
    for (char c : avatar) {
        if (c == kFieldSeparator) out += "%3B";
        else if (c == '\n') out += "%0A";
        else if (c == '\r') out += "%0D";
        else out += c;
    }
}

}  // namespace rl::protocol
