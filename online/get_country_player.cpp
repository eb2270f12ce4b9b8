/*
 * Settles the player's country code in two stages. Start stores a guess from the device language
 * when no usable code is saved, then may launch a coroutine that takes one position fix, sends it
 * to the geocoding service and overwrites the stored code. Every failure in the coroutine ends it
 * without saving, so the earlier code stays in place.
 */
#include "online/get_country_player.h"

#include <pugixml.hpp>

#include <cstdio>
#include <memory>

#include "core/save_load_data.h"
#include "online/country_code.h"
#include "platform/device/device_locale.h"
#include "platform/device/location_service.h"
#include "platform/net/http_request.h"

namespace rl {
namespace {

constexpr int kInitChecks = 20;  // one second apart

// Fixed notation keeps a tiny coordinate out of exponent form: 0.00001 becomes "0.000010", not
// "1e-05".
std::string Decimal(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6f", v);
    return buf;
}

// The text of a node's first child, as the answer's elements carry it.
std::string FirstChildText(const pugi::xml_node& node) { return node.first_child().value(); }

}  // namespace

std::string_view GetCountryPlayer::ToCountryCode(SystemLanguage language) { return CountryCode::ToCountryCode(language); }

// Each search takes the first matching node in document order, so only the first result is
// examined. A component with short_name "FR" and one of its type elements reading "country" yields
// "FR".
std::string GetCountryPlayer::CountryFromAnswer(std::string_view xml) {
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size())) return {};
    pugi::xml_node status = doc.find_node([](const pugi::xml_node& n) { return std::string_view(n.name()) == "status"; });
    if (!status || FirstChildText(status) != "OK") return {};
    pugi::xml_node result = doc.find_node([](const pugi::xml_node& n) { return std::string_view(n.name()) == "result"; });
    if (!result) return {};
    for (pugi::xml_node component : result.children()) {
        if (std::string_view(component.name()) != "address_component") continue;
        std::string candidate;
        bool country = false;
        for (pugi::xml_node child : component.children()) {
            const std::string_view name = child.name();
            if (name == "short_name") candidate = FirstChildText(child);
            if (name == "type" && FirstChildText(child) == "country") country = true;
        }
        // Decided only after all children are read, so short_name may come before or after the
        // type elements.
        if (country) return candidate;
    }
    return {};
}

void GetCountryPlayer::Start() {
    const std::string saved = SaveLoadData::LoadData(nameVarCodeCountry, true);
    if (saved.empty() || saved == "Null")
        SaveLoadData::SaveData(nameVarCodeCountry, std::string(ToCountryCode(DeviceLocale::Language())), true);
    // Runs even when a code is already saved, so a player who has moved gets the new country.
    if (!geocodeBase.empty() && LocationService::IsEnabledByUser()) StartCoroutine(Geocode());
}

Routine GetCountryPlayer::Geocode() {
    LocationService::Start();
    // Waits at most about 20 seconds, in real time. The status is tested again afterwards because
    // the loop also ends on a timeout or a failure.
    for (int i = 0; i < kInitChecks && LocationService::status() == LocationService::Status::Initializing; ++i)
        co_await WaitForSecondsRealtime{1.0f};
    if (LocationService::status() != LocationService::Status::Running) {
        LocationService::Stop();
        co_return;
    }
    const LocationService::Position at = LocationService::lastPosition();
    // The position is already held in a local, so the service can be stopped before the slower web
    // request.
    LocationService::Stop();
    std::string base = geocodeBase;
    while (!base.empty() && base.back() == '/') base.pop_back();
    const std::string url = base + "/maps/api/geocode/xml?latlng=" + Decimal(at.latitude) + "," +
                            Decimal(at.longitude) + "&sensor=true";
    std::shared_ptr<HttpRequest> request = HttpRequest::Get(url);
    while (!request->isDone()) co_await NextFrame{};
    if (!request->error().empty()) co_return;
    const std::string code = CountryFromAnswer(request->text());
    if (!code.empty()) SaveLoadData::SaveData(nameVarCodeCountry, code, true);
}

}  // namespace rl
