#pragma once
// A small HTTP server on 127.0.0.1 for the picture download tests: a text, a PNG picture whose
// lower-left corner is red (the rest blue), the same picture late, a 404, a slow answer, a form
// echo, a non-picture, and a short answer that counts how many of it are worked on at once.
#include <httplib.h>
#include <stb/stb_image_write.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace rl::testing {

class LoopbackServer {
public:
    static constexpr int kPictureWidth = 200, kPictureHeight = 150;

    LoopbackServer() {
        server_.Get("/text", [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
        server_.Get("/pic", [](const httplib::Request&, httplib::Response& res) { res.set_content(Png(), "image/png"); });
        server_.Get("/slowpic", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            res.set_content(Png(), "image/png");
        });
        server_.Get("/junk", [](const httplib::Request&, httplib::Response& res) { res.set_content("not a png", "image/png"); });
        server_.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(700));
            res.set_content("late", "text/plain");
        });
        server_.Get("/busy", [this](const httplib::Request&, httplib::Response& res) {
            const int now = ++busy_;
            for (int seen = mostBusy_.load(); now > seen && !mostBusy_.compare_exchange_weak(seen, now);) {
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
            --busy_;
            res.set_content("done", "text/plain");
        });
        server_.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_param_value("name") + "|" + req.get_param_value("score"), "text/plain");
        });
        server_.set_keep_alive_max_count(1);  // close after each answer, so stop() is quick
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        server_.stop();
        thread_.join();
    }
    // The most "/busy" answers that were being worked on at one time.
    int mostBusy() const { return mostBusy_.load(); }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    // RGBA pixels: red in the lower-left 128 × 128 corner, blue elsewhere.
    static std::string Png() {
        std::vector<unsigned char> px(static_cast<size_t>(kPictureWidth) * kPictureHeight * 4);
        for (int y = 0; y < kPictureHeight; ++y)
            for (int x = 0; x < kPictureWidth; ++x) {
                unsigned char* p = &px[(static_cast<size_t>(y) * kPictureWidth + x) * 4];
                const bool corner = x < 128 && y >= kPictureHeight - 128;  // rows from the top
                p[0] = corner ? 255 : 0;
                p[1] = 0;
                p[2] = corner ? 0 : 255;
                p[3] = 255;
            }
        std::string out;
        stbi_write_png_to_func(
            [](void* ctx, void* data, int size) { static_cast<std::string*>(ctx)->append(static_cast<char*>(data), size); },
            &out, kPictureWidth, kPictureHeight, 4, px.data(), kPictureWidth * 4);
        return out;
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<int> busy_{0}, mostBusy_{0};
};

}  // namespace rl::testing
