// The platform HTTP client against a loopback server: answers, pictures, failures and time-outs.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "loopback_server.h"
#include "platform/net/http_request.h"

namespace rl::testing {
namespace {

// Starts requests against an in-process loopback server and checks how they end: with content,
// with an error, queued behind one another, or dropped. Requests run in the background, so a test
// polls them with WaitDone before it reads the error, code, text or texture. The poll gives up at
// its deadline, which turns a hang into a failed assertion. The last read of isDone also counts a
// request that finished during the final sleep.
bool WaitDone(const HttpRequest& r, int ms = 5000) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!r.isDone() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return r.isDone();
}

class HttpRequestTest : public ::testing::Test {
protected:
    // Built anew for every test. Its constructor returns once the server is running, so a test can
    // ask for a URL at once.
    LoopbackServer server;
};

TEST_F(HttpRequestTest, TextPictureAndForm) {
    auto text = HttpRequest::Get(server.Url("/text"));
    auto pic = HttpRequest::GetPicture(server.Url("/pic"));
    // The & and = inside the name would split the form if they were sent raw. The server joins the
    // two decoded values with a bar, so an escaping error shows in the echoed text.
    auto form = HttpRequest::PostForm(server.Url("/form"), {{"name", "Ann & Bo=1"}, {"score", "120"}});
    ASSERT_TRUE(WaitDone(*text));
    ASSERT_TRUE(WaitDone(*pic));
    ASSERT_TRUE(WaitDone(*form));
    EXPECT_EQ(text->error(), "");
    EXPECT_EQ(text->responseCode(), 200);
    EXPECT_EQ(text->text(), "hello");
    EXPECT_EQ(form->text(), "Ann & Bo=1|120");
    ASSERT_EQ(pic->error(), "");
    TexturePtr t = pic->texture();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->width(), LoopbackServer::kPictureWidth);
    EXPECT_EQ(t->height(), LoopbackServer::kPictureHeight);
    EXPECT_EQ(t->pixels()[0], 0);  // top-left is blue
    EXPECT_EQ(t->pixels()[2], 255);
    // Byte offset of the first pixel in the last row: 149 * 200 * 4 = 119200. Finding red there
    // and blue at offset 0 shows that rows are stored from the top.
    const size_t bottomLeft = static_cast<size_t>(LoopbackServer::kPictureHeight - 1) * LoopbackServer::kPictureWidth * 4;
    EXPECT_EQ(t->pixels()[bottomLeft], 255);  // red
    EXPECT_EQ(HttpRequest::EncodeForm({{"a b", "x&y"}, {"c", "é"}}), "a%20b=x%26y&c=%C3%A9");
}

TEST_F(HttpRequestTest, FailuresEndWithAnErrorAndNeverHang) {
    HttpRequest::Options quick;
    quick.connectTimeoutMs = 300;
    // Shorter than the 700 ms the server waits before it answers /slow, so that request must end
    // by time-out.
    quick.totalTimeoutMs = 250;
    struct Case {
        std::shared_ptr<HttpRequest> request;
        const char* what;
    };
    const Case cases[] = {
        {HttpRequest::Get(server.Url("/missing")), "404"},
        {HttpRequest::GetPicture(server.Url("/junk")), "not a picture"},
        {HttpRequest::Get(server.Url("/slow"), quick), "total time-out"},
        {HttpRequest::Get("http://127.0.0.1:1/nothing", quick), "nobody listening"},
        {HttpRequest::GetPicture("file:///etc/passwd"), "not the web"},
        {HttpRequest::GetPicture("Null"), "no address"},
    };
    // The requests were started while the array was being filled, so their waits overlap and the
    // bound below covers the slowest one, not the sum.
    const auto start = std::chrono::steady_clock::now();
    for (const Case& c : cases) {
        ASSERT_TRUE(WaitDone(*c.request)) << c.what;
        EXPECT_NE(c.request->error(), "") << c.what;
        EXPECT_FALSE(c.request->texture()) << c.what;
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    // An HTTP failure sets the error text and still keeps the status code.
    EXPECT_EQ(cases[0].request->responseCode(), 404);
}

TEST_F(HttpRequestTest, ManyRequestsAtOnceShareAFewConnectionsToTheServer) {
    // A friends page asks for dozens of pictures in one frame. A server that gives each
    // connection a worker would stall or drop the surplus, so the client keeps to a few.
    std::vector<std::shared_ptr<HttpRequest>> requests;
    // At six at a time, 24 answers of 40 ms take four rounds, about 160 ms; the long wait below
    // leaves room for queueing on a loaded machine.
    for (int i = 0; i < 24; ++i) requests.push_back(HttpRequest::Get(server.Url("/busy")));
    for (const auto& r : requests) {
        ASSERT_TRUE(WaitDone(*r, 15000));
        EXPECT_EQ(r->text(), "done") << r->error();
    }
    EXPECT_LE(server.mostBusy(), 6);
}

TEST_F(HttpRequestTest, AbandonedRequestIsCancelled) {
    {
        auto slow = HttpRequest::Get(server.Url("/slow"));
    }
    // The handle is gone by now, but the cancelled request may take a moment to leave the pending
    // count, so the count is polled.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (HttpRequest::pendingCount() > 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(HttpRequest::pendingCount(), 0u);
}

}  // namespace
}  // namespace rl::testing
