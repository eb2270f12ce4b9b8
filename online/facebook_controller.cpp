/*
 * Connects the game to the social network: login, the player's own name and picture, score posting
 * and the friends' score list. Requests are asynchronous; callbacks that touch this object hold a
 * Handle rather than a bare pointer and skip it once it is gone. Results land in Modules' static
 * fields and in this object's members. One reader, OnGetScore, serves both the friends' list and
 * the check of the stored score before a post; the checkScore flag, set before the request goes
 * out, decides which. isPostDone and isGetDone mark the end of the two paths.
 */
#include "online/facebook_controller.h"

#include <cmath>
#include <memory>

#include "core/modules.h"
#include "localization/all_languages.h"
#include "online/avatar_picture.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/debug/log.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "server/protocol.h"

namespace rl {
namespace {

constexpr int kLoginGift = 10000;
constexpr int kPictureSize = 128;
constexpr const char* kNullValue = "Null";

Handle<FacebookController>& Live() {
    static Handle<FacebookController> live;
    return live;
}

std::string FirstWord(const std::string& name) {
    const size_t blank = name.find(' ');
    return blank == std::string::npos ? name : name.substr(0, blank);
}


// The picture a friend's row and an opponent show: the graph address of the id's picture.
std::string LinkAvatar(const std::string& id) {
    return SocialNetwork::endpoints().graph + FacebookController::GetPictureURL(id, kPictureSize, kPictureSize);
}

// At most 128 x 128 from the picture's lower-left corner (rows are stored top first).
TexturePtr LowerLeftSquare(const TexturePtr& picture) {
    // The copy below moves four bytes a pixel, so a null or differently stored picture is handed
    // back uncropped.
    if (!picture || picture->format() != Texture::Format::RGBA8) return picture;
    const int w = std::min(picture->width(), kPictureSize), h = std::min(picture->height(), kPictureSize);
    auto out = std::make_shared<Texture>(w, h, Texture::Format::RGBA8);
    const int skip = picture->height() - h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w * 4; ++x)
            out->pixels()[static_cast<size_t>(y * w * 4 + x)] =
                picture->pixels()[static_cast<size_t>((y + skip) * picture->width() * 4 + x)];
    return out;
}

}  // namespace

FacebookController* FacebookController::Instance() { return Live().get(); }

// True when a controller is alive and a login address is known; an empty address is first derived
// from the score server, which may have become known since.
bool FacebookController::LoginPossible() {
    if (!Instance()) return false;
    if (SocialNetwork::endpoints().login.empty()) ConfigureFromScoreServer();
    return !SocialNetwork::endpoints().login.empty();
}

bool FacebookController::PostPossible() { return SocialNetwork::IsLoggedIn() || LoginPossible(); }

// Puts the player's fields back to those of someone not logged in. Awake installs it as loginLost,
// so it is static and works without a controller.
void FacebookController::ForgetLogin() {
    Log::Warning("social: the service no longer knows this login; the player is logged out");
    Modules::fbID = kNullValue;
    // The name a player who never logged in has (as at start-up).
    Modules::fbName = AllLanguages::topNoNameText ? AllLanguages::topNoNameText(Modules::indexLanguage) : kNullValue;
    Modules::fbLinkAvatar = kNullValue;
    Modules::fbMyAvatar = nullptr;
}

// Derives the social addresses from the score-posting link: when the link ends with kPostScore,
// what stands before it becomes the base of all five. With any other link the endpoints stay as
// they were.
void FacebookController::ConfigureFromScoreServer() {
    const std::string post = Modules::linkPost;
    const std::string script(protocol::kPostScore);
    if (post.size() < script.size() || post.compare(post.size() - script.size(), script.size(), script) != 0) return;
    const std::string base = post.substr(0, post.size() - script.size());
    auto at = [&base](std::string_view path) { return base + std::string(path); };
    SocialNetwork::Configure({at(protocol::kSocialLogin), at(protocol::kSocialGraph), at(protocol::kSocialActivate),
                              at(protocol::kSocialShare), at(protocol::kSocialAppRequests)});
}

void FacebookController::Awake() {
    DontDestroyOnLoad(gameObject());
    Live() = Handle<FacebookController>(this);
    Modules::facebookController = Handle<Component>(this);
    SocialNetwork::loginLost = &FacebookController::ForgetLogin;
    if (SocialNetwork::endpoints().graph.empty()) ConfigureFromScoreServer();
    // After an earlier Init the start-up steps run at once; otherwise they wait for Init's
    // callback, by which time this object may be gone.
    if (SocialNetwork::IsInitialized()) {
        SocialNetwork::ActivateApp();
        SetInit();
        return;
    }
    const Handle<FacebookController> self(this);
    SocialNetwork::Init([self] {
        SocialNetwork::ActivateApp();
        if (FacebookController* c = self.get()) c->SetInit();
    });
}

void FacebookController::Update() {
    // Back from the background (the window had lost its focus): the network hears of it again.
    const bool away = Time::heldForLostFocus();
    if (wasAway_ && !away) {
        if (SocialNetwork::IsInitialized())
            SocialNetwork::ActivateApp();
        else
            SocialNetwork::Init([] { SocialNetwork::ActivateApp(); });
    }
    wasAway_ = away;
    SocialNetwork::Poll();
}

void FacebookController::OnDestroy() {
    // A newer controller may have taken the slot in its own Awake; clearing it then would lose the
    // live one.
    if (Live().get() == this) Live() = nullptr;
}

void FacebookController::SetInit() { DealWithFBMenus(SocialNetwork::IsLoggedIn()); }

// Starts the name and picture requests, whose results come in callbacks, while the id and picture
// link are set at once from the token. Without a login or a token nothing changes.
void FacebookController::DealWithFBMenus(bool isLoggedIn) {
    if (!isLoggedIn) return;
    const auto token = SocialNetwork::CurrentAccessToken();
    if (!token) return;
    SocialNetwork::API("/me?fields=first_name", SocialNetwork::Method::GET, [](const SocialNetwork::Result& r) {
        if (!r.error.empty()) return Log::Warning("social: first name: " + r.error);
        const auto name = r.resultDictionary.find("first_name");
        if (name != r.resultDictionary.end() && name->is_string())
            Modules::fbName = SocialNetwork::CleanName(name->get<std::string>());
    });
    SocialNetwork::API("/me/picture?type=square&height=128&width=128", SocialNetwork::Method::GET,
                       [](const SocialNetwork::Result& r) {
                           if (!r.error.empty() || !r.texture)
                               return Log::Warning("social: picture: " + (r.error.empty() ? "none" : r.error));
                           Modules::fbMyAvatar = LowerLeftSquare(r.texture);
                       });
    Modules::fbLinkAvatar = LinkAvatar(token->userId);
    Modules::fbID = token->userId;
}

// Logs in for reading, then asks for the right to publish without waiting for the answer; a
// refusal there does not stop the gift, the menus or afterLogin.
void FacebookController::FBlogin(std::function<void()> afterLogin) {
    // The server's address may have come after this woke (a server started late).
    if (SocialNetwork::endpoints().graph.empty()) ConfigureFromScoreServer();
    const Handle<FacebookController> self(this);
    SocialNetwork::LogInWithReadPermissions(
        {"user_friends", "public_profile", "email"}, [self, afterLogin](const SocialNetwork::Result& r) {
            if (!r.error.empty()) return Log::Warning("social: login: " + r.error);
            const bool loggedIn = SocialNetwork::IsLoggedIn();
            if (loggedIn) {
                Log::Info("FB is logged in");
                SocialNetwork::LogInWithPublishPermissions({"publish_actions"}, [](const SocialNetwork::Result&) {});
                if (Modules::bonusFacebook == "No") {
                    Modules::totalCoin += kLoginGift;
                    Modules::SaveCoin();
                    Modules::bonusFacebook = "Yes";
                    Modules::SaveBonusFacebook();
                }
            } else {
                Log::Info("FB is not logged in");
            }
            if (FacebookController* c = self.get()) c->DealWithFBMenus(loggedIn);
            // Runs even if the controller is gone by now, but not after a failed login.
            if (loggedIn && afterLogin) afterLogin();
        });
}

// With check set, the stored score is fetched first and OnGetScore calls back here with false to
// do the posting. With false, the score is sent at once.
void FacebookController::PostScore(bool check) {
    const Handle<FacebookController> self(this);
    if (check) {
        checkScore = true;
        SocialNetwork::API("/" + Modules::fbID + "/scores", SocialNetwork::Method::GET,
                           [self](const SocialNetwork::Result& r) {
                               FacebookController* c = self.get();
                               if (!c) return;
                               if (!r.error.empty()) {
                                   // Without the stored score a post could lower it: none is sent,
                                   // and the friends' read goes ahead.
                                   Log::Warning("social: own score: " + r.error);
                                   c->checkScore = false;
                                   c->isPostDone = true;
                                   return;
                               }
                               c->OnGetScore(r);
                           });
        return;
    }
    checkScore = false;
    // postNewScore was decided by the comparison in OnGetScore: with 5000 stored, a best of 6100
    // sends 6100 and a best of 4200 sends 5000 again.
    const int score = postNewScore ? static_cast<int>(std::llround(Modules::totalScore)) : oldScore;
    SocialNetwork::API("/me/scores", SocialNetwork::Method::POST,
                       [self](const SocialNetwork::Result& r) {
                           Log::Info("Post score " + (r.error.empty() ? r.rawResult : r.error));
                           if (FacebookController* c = self.get()) c->isPostDone = true;
                       },
                       {{"score", std::to_string(score)}});
}

void FacebookController::GetScores() {
    // Must be cleared before the request, or the friends' answer would be taken for the player's
    // own stored score.
    checkScore = false;
    const Handle<FacebookController> self(this);
    SocialNetwork::API("/app/scores?fields=score,user.limit(30)", SocialNetwork::Method::GET,
                       [self](const SocialNetwork::Result& r) {
                           // A failure still goes on to OnGetScore, which sets isGetDone; an
                           // answer that cannot be read simply gives an empty list.
                           if (!r.error.empty()) Log::Warning("social: friends' scores: " + r.error);
                           if (FacebookController* c = self.get()) c->OnGetScore(r);
                       });
}

void FacebookController::InviteFriends() {
    SocialNetwork::AppRequest("This game is awesome, join me. now.", {}, 100, "", "Invite your friends to join you");
}

void FacebookController::ShareWithFriends() {
    SocialNetwork::ShareLink(Modules::linkChange + Modules::linkStoreGame, "Rushline", "Run the three lanes.",
                             Modules::linkIconGame, [](const SocialNetwork::Result& r) {
                                 if (!r.error.empty()) Log::Warning("social: share: " + r.error);
                             });
}

// The leading "g" lets each part start with "&": id 7 at 128 by 128 gives
// "/7/picture?g&width=128&height=128" when type is empty. Sizes of zero or less and an empty type
// are left out.
std::string FacebookController::GetPictureURL(std::string_view facebookID, int width, int height,
                                              std::string_view type) {
    std::string url = "/" + std::string(facebookID) + "/picture";
    std::string query;
    if (width > 0) query += "&width=" + std::to_string(width);
    if (height > 0) query += "&height=" + std::to_string(height);
    if (!type.empty()) query += "&type=" + std::string(type);
    if (!query.empty()) url += "?g" + query;
    return url;
}

nlohmann::json FacebookController::DeserializeScores(std::string_view response) {
    // Exceptions are turned off, so malformed text yields a discarded value, which is not an
    // object and ends as an empty array.
    const nlohmann::json parsed = nlohmann::json::parse(response, nullptr, false);
    if (!parsed.is_object()) return nlohmann::json::array();
    const auto data = parsed.find("data");
    if (data == parsed.end() || !data->is_array()) return nlohmann::json::array();
    return *data;
}

// Reads the answer of GetScores and of PostScore's check. Each entry may fill up to three things:
// oldScore, the opponents for a run, and a row of a fresh copy of the list panel. After a check it
// goes on to post; otherwise it marks the read as done.
void FacebookController::OnGetScore(const SocialNetwork::Result& result) {
    const bool collect = getEnemy && Modules::countryEnemy != 1 && !checkScore;
    if (collect) {
        Modules::fbNameEnemy.clear();
        Modules::fbHighScore.clear();
        Modules::fbAvatarEnemy.clear();
    }
    scoresList = DeserializeScores(result.rawResult);
    if (GameObject* old = panelGetInfo.get()) Destroy(old);
    panelGetInfo = nullptr;

    GameObject* temp = panelListFriend.get();
    GameObject* list = temp ? Instantiate(temp, temp->parent()) : nullptr;
    GameObject* content = list ? Modules::FindChildObject(list, "Content") : nullptr;
    GameObject* item = content ? Modules::FindChildObject(content, "Item") : nullptr;
    if (list && !item) {
        Destroy(list);
        list = nullptr;
    }
    const Image* itemImage = item ? item->GetComponent<Image>() : nullptr;
    const glm::vec4 rowColor = itemImage ? itemImage->color : glm::vec4(1.0f);
    const float best = Modules::totalScore;
    ownRank = 0;
    size_t shown = 0;  // rows put in the list
    for (size_t i = 0; i < scoresList.size(); ++i) {
        const nlohmann::json& entry = scoresList[i];
        if (!entry.is_object()) continue;
        const nlohmann::json user = entry.value("user", nlohmann::json::object());
        const std::string name = user.is_object() && user.contains("name") && user["name"].is_string()
                                     ? SocialNetwork::CleanName(user["name"].get<std::string>())
                                     : std::string();
        const std::string id = user.is_object() && user.contains("id") && user["id"].is_string()
                                   ? user["id"].get<std::string>()
                                   : std::string();
        const nlohmann::json& s = entry.contains("score") ? entry["score"] : nlohmann::json();
        // The score may come as text or as a number; both are turned into text and parsed alike,
        // and anything else is parsed as empty text.
        const int score = Modules::IntParseFast(s.is_string() ? s.get<std::string>() : s.is_number() ? s.dump() : "");
        const std::string first = FirstWord(name);
        // This must stay ahead of the own-id skip below: in a check the entries are the player's
        // own, and skipping first would leave oldScore at its former value.
        if (checkScore) oldScore = score;
        // The player's own score: the page pins it above the list with this place, and a run never
        // races it. The rows keep their places, so the list skips the player's number.
        if (!id.empty() && id == Modules::fbID) {
            // Places count from 1 over the whole answer: the player as third entry gets 3, and the
            // rows read 1, 2, 4.
            if (ownRank == 0) ownRank = static_cast<int>(i) + 1;
            continue;
        }
        // The three lists grow together, so one index names one opponent. An equal score counts:
        // with a best of 500, a friend at 500 is taken and one at 499 is not.
        if (collect && static_cast<float>(score) >= best) {
            Modules::fbNameEnemy.push_back(first);
            Modules::fbHighScore.push_back(static_cast<float>(score));
            Modules::fbAvatarEnemy.push_back(LinkAvatar(id));
        }
        if (!item) continue;
        // shown counts rows drawn, not entries read, so the first row uses Item itself and the
        // stripes keep alternating when entries are skipped.
        GameObject* row = shown == 0 ? item : Instantiate(item, content);
        if (Image* bg = row->GetComponent<Image>()) bg->color = shown % 2 == 1 ? colorListLine : rowColor;
        ++shown;
        if (Text* t = Modules::FindChildText(row, "Name")) t->SetText(first);
        if (Text* t = Modules::FindChildText(row, "Score")) t->SetText(std::to_string(score));
        if (Text* t = Modules::FindChildText(row, "Index")) t->SetText(std::to_string(i + 1));
        if (id.empty()) continue;
        // The picture may arrive after the list was replaced; the handle then gives null and the
        // picture is dropped.
        const Handle<GameObject> rowHandle(row);
        SocialNetwork::API(GetPictureURL(id, kPictureSize, kPictureSize), SocialNetwork::Method::GET,
                           [rowHandle](const SocialNetwork::Result& r) {
                               if (!r.error.empty() || !r.texture) return Log::Warning("social: friend picture: " + r.error);
                               GameObject* shown = rowHandle.get();
                               GameObject* a = shown ? Modules::FindChildObject(shown, "Avatar") : nullptr;
                               if (Image* avatar = a ? a->GetComponent<Image>() : nullptr)
                                   avatar->SetSprite(AvatarPicture::AvatarSprite(r.texture));
                           });
    }
    if (item && shown == 0) item->SetActive(false);  // no friend has a score yet
    panelGetInfo = list;
    if (checkScore) {
        // A tie does not count as a new score: the stored one is then sent again.
        postNewScore = static_cast<float>(oldScore) < best;
        PostScore(false);
        return;
    }
    isGetDone = true;
    // One request for opponents is served by one answer; the next must set getEnemy again.
    getEnemy = false;
}

}  // namespace rl
