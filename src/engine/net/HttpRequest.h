#pragma once

// One HTTP or HTTPS request, under way from the moment it is made. Whoever holds it, as a rule a routine, looks at it
// once a frame until it is done; destroying it cancels it, so no answer ever outlives the one who asked.

#include <memory>
#include <string>

class HttpClient;
struct HttpTransfer;

class HttpRequest {
public:
    static HttpRequest Get(const std::string& url);
    static HttpRequest Put(const std::string& url, std::string body);
    static HttpRequest Post(const std::string& url, std::string body);

    HttpRequest(HttpRequest&&) noexcept;
    HttpRequest& operator=(HttpRequest&&) noexcept;
    ~HttpRequest();

    // True once it has succeeded or failed.
    bool IsDone() const;
    // Why it failed, or empty. Any status but 2xx is a failure.
    const std::string& Error() const;
    // The answer's body; whole only when the request is done and has no error.
    const std::string& Body() const;
    // The share of the body that has arrived, from 0 to 1; 0 while its length is unknown.
    float Progress() const;

private:
    friend class HttpClient;
    explicit HttpRequest(std::unique_ptr<HttpTransfer> transfer);

    std::unique_ptr<HttpTransfer> transfer;
};
