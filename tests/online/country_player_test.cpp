// The country code: guessed from the system language when none is saved, replaced by the country a
// reverse-geocoding service reports when the user allows location access.
#include <httplib.h>

#include <memory>
#include <string>
#include <thread>

#include "online/get_country_player.h"
#include "platform/device/device_locale.h"
#include "platform/device/location_service.h"
#include "tests/online/online_fixture.h"

namespace rl::testing {
namespace {

// A device whose position service initialises for a few status reads, then runs or fails.
class FakeLocation : public LocationService::Provider {
public:
    // The defaults describe a device that allows location and gets a position; a test flips one
    // flag to reach another path.
    bool enabled = true;
    bool fails = false;
    mutable int initReads = 2;  // status reads that still say "initialising"
    bool IsEnabledByUser() const override { return enabled; }
    void Start() override { started = true; }
    void Stop() override { stopped = true; }
    LocationService::Status status() const override {
        // The count is spent once and never refilled: with 2, the first two reads say Initializing
        // and the third gives the outcome. A later StartGame() on the same fake therefore gets the
        // outcome at its first read.
        if (initReads > 0) {
            --initReads;
            return LocationService::Status::Initializing;
        }
        return fails ? LocationService::Status::Failed : LocationService::Status::Running;
    }
    LocationService::Position lastPosition() const override { return {21.028511, 105.804817}; }
    bool started = false, stopped = false;
};

// A geocoding service on loopback answering every query with `answer`.
class Geocoder {
public:
    // The handler reads this when a request arrives, so a test sets it before the StartGame() that
    // should receive it.
    std::string answer;
    std::string lastQuery;
    Geocoder() {
        server_.Get("/maps/api/geocode/xml", [this](const httplib::Request& req, httplib::Response& res) {
            lastQuery = req.target;
            res.set_content(answer, "application/xml");
        });
        // Binding comes before the thread starts, so the port that Base() reports is already
        // known.
        port_ = server_.bind_to_any_port("127.0.0.1");
        // listen_after_bind() blocks until stop(), hence its own thread; the constructor returns
        // only once the server is running.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~Geocoder() {
        // Stopping first makes the listening call return; join() would otherwise wait forever.
        server_.stop();
        thread_.join();
    }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

// The locality comes before the country, so code that took the first short_name would save "HN"
// instead of `country`.
std::string Answer(const std::string& status, const std::string& country) {
    return "<?xml version=\"1.0\"?><GeocodeResponse><status>" + status +
           "</status><result><type>street_address</type>"
           "<address_component><long_name>Hanoi</long_name><short_name>HN</short_name>"
           "<type>locality</type></address_component>"
           "<address_component><long_name>Country</long_name><short_name>" +
           country + "</short_name><type>country</type><type>political</type></address_component>"
                     "</result></GeocodeResponse>";
}

class CountryPlayerTest : public OnlineTest {
protected:
    // The provider, the language override and the geocoding address are static and would otherwise
    // carry over into the next test.
    void TearDown() override {
        LocationService::SetProvider(nullptr);
        DeviceLocale::ClearOverride();
        GetCountryPlayer::geocodeBase.clear();
        OnlineTest::TearDown();
    }
    static std::string Saved() { return SaveLoadData::LoadData("CodeCountry", true); }
    // Each call adds a new component while the saved code stays, which is what makes it act as
    // another start. One frame is enough for the guess to be saved.
    static void StartGame() {
        GameObject::Create("Resources")->AddComponent<GetCountryPlayer>();
        Frames(1);
    }
};

TEST_F(CountryPlayerTest, WithoutLocationTheSystemLanguageGuessesAndAnUnknownOneTriesAgainNextStart) {
    ASSERT_TRUE(DeviceLocale::SetOverride("en-US"));
    StartGame();
    EXPECT_EQ(Saved(), "US");

    SaveLoadData::SaveData("CodeCountry", "", true);
    ASSERT_TRUE(DeviceLocale::SetOverride("sw"));  // not in the table
    StartGame();
    // "Null" records a failed guess and doesn't count as a saved country, so the next start below
    // replaces it.
    EXPECT_EQ(Saved(), "Null");
    ASSERT_TRUE(DeviceLocale::SetOverride("cs"));  // the next start guesses again, with the server's code
    StartGame();
    EXPECT_EQ(Saved(), "HK");
    ASSERT_TRUE(DeviceLocale::SetOverride("de"));  // a saved code is kept
    StartGame();
    EXPECT_EQ(Saved(), "HK");
}

TEST_F(CountryPlayerTest, TheGeocodedCountryWinsOverTheLanguageAndABadAnswerChangesNothing) {
    Geocoder geocoder;
    GetCountryPlayer::geocodeBase = geocoder.Base();
    auto location = std::make_shared<FakeLocation>();
    LocationService::SetProvider(location);
    ASSERT_TRUE(DeviceLocale::SetOverride("fr"));

    geocoder.answer = Answer("OK", "VN");
    StartGame();
    EXPECT_EQ(Saved(), "FR");  // the guess first
    ASSERT_TRUE(RunUntil([] { return Saved() == "VN"; }, 8.0, 0.5));
    EXPECT_TRUE(location->stopped);
    EXPECT_EQ(geocoder.lastQuery, "/maps/api/geocode/xml?latlng=21.028511,105.804817&sensor=true");

    struct Case {
        const char* what;
        std::string answer;
    };
    // Each answer breaks one condition: a usable country under a bad status, an OK status in XML
    // cut short, and well-formed XML with only a locality. Saving "DE", "X" or the language's "FR"
    // would show up against the "VN" saved above.
    for (const Case& c : {Case{"zero results", Answer("ZERO_RESULTS", "DE")}, Case{"not XML", "<GeocodeResponse><status>OK"},
                          Case{"no country", "<r><status>OK</status><result><address_component><short_name>X"
                                             "</short_name><type>locality</type></address_component></result></r>"}}) {
        geocoder.answer = c.answer;
        StartGame();
        // A rejected answer gives no signal to wait for, so a fixed run of frames leaves time for
        // a wrong overwrite to appear.
        Frames(40, 0.5);
        EXPECT_EQ(Saved(), "VN") << c.what;
    }
}

TEST_F(CountryPlayerTest, ALocationServiceThatFailsOrIsOffLeavesTheGuess) {
    Geocoder geocoder;
    // The answer is a valid one, so "JP" can only survive if the failed location keeps the
    // geocoder from being used.
    geocoder.answer = Answer("OK", "VN");
    GetCountryPlayer::geocodeBase = geocoder.Base();
    auto location = std::make_shared<FakeLocation>();
    location->fails = true;
    LocationService::SetProvider(location);
    ASSERT_TRUE(DeviceLocale::SetOverride("ja"));
    StartGame();
    Frames(40, 0.5);
    EXPECT_EQ(Saved(), "JP");
    EXPECT_TRUE(location->stopped);
    EXPECT_TRUE(geocoder.lastQuery.empty());

    // With the failure switched off, only the user's setting stands in the way; `started` is
    // cleared because the first run set it.
    location->enabled = false;
    location->fails = false;
    location->started = false;
    StartGame();
    Frames(10, 0.5);
    EXPECT_FALSE(location->started);
    EXPECT_EQ(Saved(), "JP");
}

}  // namespace
}  // namespace rl::testing
