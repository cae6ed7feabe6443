#pragma once

// One reader of outside bytes, as libFuzzer sees it. The program makes one target and keeps it to its end. A find is a
// sanitizer's report, an exception that the game would not catch either, a hang, or a promise that does not hold.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

class Target {
public:
    virtual ~Target() = default;

    // Good inputs to start from, made from the real content and the real packets.
    virtual std::vector<std::string> Seeds() = 0;
    virtual void Run(std::string_view input) = 0;
};

inline void Expect(bool holds, const char* promise)
{
    if (!holds)
        throw std::logic_error(std::string("not so: ") + promise);
}

// targets/Files.cpp
std::unique_ptr<Target> Seals();
std::unique_ptr<Target> Tables();
std::unique_ptr<Target> Stages();
std::unique_ptr<Target> Manifest();
std::unique_ptr<Target> Options();
std::unique_ptr<Target> Pictures();
// targets/Texts.cpp
std::unique_ptr<Target> JsonTexts();
std::unique_ptr<Target> TextTables();
std::unique_ptr<Target> Labels();
std::unique_ptr<Target> Formats();
// targets/Answers.cpp
std::unique_ptr<Target> LoginAnswer();
std::unique_ptr<Target> CommandAnswers();
// targets/SdkAnswers.cpp
std::unique_ptr<Target> SdkAnswers();
// targets/Requests.cpp
std::unique_ptr<Target> GatewayRequests();
std::unique_ptr<Target> HubRequests();

} // namespace fuzz
