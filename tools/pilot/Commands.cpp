/*
 * Parses a line of text into a call on the Pilot and answers with JSON. Execute takes the verb and
 * offers it to Ask, whose commands return data; if Ask has no answer, Act carries it out. Both
 * draw arguments from the same Words, so what one helper takes is gone for the next, and words
 * left over are an error. Failures travel as exceptions up to Execute, which makes answers of
 * them; RunScript makes a failed answer an exception again.
 */
#include "tools/pilot/Commands.h"

#include "engine/core/ContentFaults.h"
#include "engine/data/JsonFields.h"

#include <fmt/format.h>

#include <cmath>

namespace pilot {

namespace {

// The words of one line, taken from the front.
class Words {
public:
    // Keeps a view into the line and copies nothing, so the line must outlive this object and the
    // words it hands out.
    explicit Words(std::string_view line) : rest(Trim(line)) {}

    std::string_view Next()
    {
        // Without a blank, find_first_of gives npos and the whole rest is the word.
        const std::string_view word = rest.substr(0, rest.find_first_of(" \t"));
        if (word.empty())
            throw Failure("the command is incomplete");
        rest = Trim(rest.substr(word.size()));
        return word;
    }
    std::string_view Last()
    {
        const std::string_view word = Next();
        End();
        return word;
    }
    // For a name that may hold spaces.
    std::string_view FileName()
    {
        if (rest.empty())
            throw Failure("the command needs a file name");
        return Rest();
    }

    // Empties the rest as it hands it over, so that the End in Execute finds nothing left.
    std::string_view Rest() { return std::exchange(rest, {}); }
    bool IsEmpty() const { return rest.empty(); }
    void End() const
    {
        if (!rest.empty())
            throw Failure(fmt::format("unexpected \"{}\"", rest));
    }

private:
    std::string_view rest;
};

template <class Number>
Number ToNumber(std::string_view word, Number lowest = 0)
{
    constexpr Number Highest = 1'000'000'000;
    const auto number = ParseNumber<Number>(word);
    // Written as a negated range so that a NaN fails as well, since it compares false with both
    // bounds. With the default lowest, "frames -1" is refused.
    if (!number || !(*number >= lowest && *number <= Highest))
        throw Failure(fmt::format("\"{}\" is not a number that fits here", word));
    return *number;
}

void Drag(Pilot& pilot, Words& words)
{
    constexpr float Farthest = -1e6F;
    // Taken before the call, because the order in which a call's arguments are evaluated is
    // unspecified, and the words must come off the front in order.
    const std::string_view target = words.Next();
    const auto dx = ToNumber<float>(words.Next(), Farthest);
    pilot.Drag(target, {dx, ToNumber<float>(words.Last(), Farthest)});
}

void Until(Pilot& pilot, Words& words)
{
    // A single word is a target even if it is "gone" or "scene"; these are keywords only when
    // another word follows. After any other first word, a second one makes End throw.
    const std::string_view first = words.Next();
    if (words.IsEmpty())
        pilot.Until(first);
    else if (first == "gone")
        pilot.UntilGone(words.Last());
    else if (first == "scene")
        pilot.UntilScene(words.Last());
    else
        words.End();
}

void Expect(const Pilot& pilot, Words& words)
{
    const std::string_view target = words.Next();
    // A command is one line, so a backslash and an n stand for a line break. With nothing after
    // the target, the text must be blank.
    const std::string expected = ReplaceAll(words.Rest(), "\\n", "\n");
    if (const std::string text = pilot.Text(target); Trim(text) != expected)
        throw Failure(fmt::format("{} reads \"{}\", not \"{}\"", target, text, expected));
}

// The commands that answer with more than "ok".
std::optional<Json> Ask(const Pilot& pilot, std::string_view verb, Words& words)
{
    if (verb == "get")
        return pilot.Get(words.Last());
    if (verb == "popups")
        return Json::Object({{"popups", ToJson(pilot.Popups())}});
    if (verb == "labels")
        return Json::Object({{"labels", ToJson(pilot.Labels())}});
    if (verb == "faults")
        return Json::Object({{"faults", ToJson(ContentFaults::List())}});
    return std::nullopt;
}

void Act(Pilot& pilot, std::string_view verb, Words& words)
{
    if (verb == "tap")
        pilot.Tap(words.Last());
    else if (verb == "press")
        pilot.Press(words.Last());
    else if (verb == "release")
        pilot.Release();
    else if (verb == "drag")
        Drag(pilot, words);
    else if (verb == "back")
        pilot.Back();
    else if (verb == "type")
        pilot.Type(words.Rest());
    else if (verb == "until")
        Until(pilot, words);
    else if (verb == "frames")
        pilot.Frames(ToNumber<int>(words.Last()));
    else if (verb == "seconds")
        pilot.Seconds(ToNumber<double>(words.Last()));
    else if (verb == "skip")
        pilot.Skip(ToNumber<double>(words.Last()));
    else if (verb == "expect")
        Expect(pilot, words);
    else if (verb == "open")
        pilot.Open(words.Last());
    else if (verb == "shot")
        pilot.Shot(words.FileName());
    else
        throw Failure(fmt::format("there is no command \"{}\"", verb));
}

} // namespace

bool IsCommand(std::string_view line)
{
    return !Trim(line).empty() && !Trim(line).starts_with('#');
}

Json Execute(Pilot& pilot, std::string_view line)
{
    try {
        Words words(line);
        const std::string_view verb = words.Next();
        Json answer = Json::Object({{"ok", true}});
        if (const auto details = Ask(pilot, verb, words)) {
            for (const auto& [key, value] : details->AsObject())
                answer.Set(key, value);
        } else {
            Act(pilot, verb, words);
        }
        // Catches words that the command did not take. It runs after the command, so "back now"
        // goes back first and then answers with an error.
        words.End();
        return answer;
    } catch (const std::exception& error) {
        return Json::Object({{"ok", false}, {"error", error.what()}});
    }
}

void RunScript(Pilot& pilot, std::string_view script)
{
    int number = 0;
    for (const std::string_view line : Split(script, "\n")) {
        // Counted before blank lines and notes are skipped, so that the number in the message fits
        // the script.
        ++number;
        if (!IsCommand(line))
            continue;
        if (const Json answer = Execute(pilot, line); !answer["ok"].AsBool())
            throw Failure(fmt::format("line {}, \"{}\": {}", number, Trim(line), answer["error"].AsString()));
    }
}

} // namespace pilot
