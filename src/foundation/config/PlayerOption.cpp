/*
 * Holds the player's options in one record per application and moves them between that record and
 * a file. Load and Initialize replace the whole record; GetOption and SetOption reach a single
 * field of it through FieldOf. Saving encodes the record as it stands at that moment.
 */
#include "foundation/config/PlayerOption.h"

#include "engine/core/ApplicationState.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "foundation/config/OptionSave.h"
#include "foundation/sound/SoundManager.h"

namespace {

OptionSave Defaults()
{
    // Every system language but "ko" starts in English: "fr" gives "en".
    return {Platform::Instance().systemLanguage == "ko" ? "ko" : "en", "on", "on", "on"};
}

struct Stored {
    OptionSave option = Defaults();
};

const PerApplication<Stored> stored;

// Gives a pointer into the record, so that reading and writing share one switch. A key outside the
// enum gives null, which both callers check.
std::optional<std::string>* FieldOf(OptionSave& option, PlayerOption::Option key)
{
    switch (key) {
    case PlayerOption::Option::Lang: return &option.Lang;
    case PlayerOption::Option::Sound: return &option.Sound;
    case PlayerOption::Option::AlarmAll: return &option.AlarmAll;
    case PlayerOption::Option::AlarmGame: return &option.AlarmGame;
    }
    return nullptr;
}

} // namespace

void PlayerOption::Load()
{
    // A failed read hands Decode an empty text, and whatever Decode rejects is replaced by the
    // defaults as a whole.
    stored->option = OptionSave::Decode(Files::Read(FilePath()).value_or("")).value_or(Defaults());
    // With a language that has no text table, the player could not even read the way to the options.
    if (stored->option.Lang != "ko" && stored->option.Lang != "en")
        stored->option.Lang = Defaults().Lang;
    // Only "off" is passed on; with "on" the SoundManager is left as it is.
    if (IsOff(Option::Sound)) {
        SoundManager::Instance().BGMSoundOff();
        SoundManager::Instance().EffectSoundOff();
    }
}

void PlayerOption::Save()
{
    Files::Write(FilePath(), stored->option.Encode());
}

bool PlayerOption::TrySave()
{
    return Files::TryWrite(FilePath(), stored->option.Encode());
}

void PlayerOption::RemoveFile()
{
    Files::Remove(FilePath());
}

void PlayerOption::Initialize()
{
    stored->option = Defaults();
}

std::string PlayerOption::GetOption(Option key)
{
    // A field without a value reads as "", so IsOff answers false for it.
    const auto* field = FieldOf(stored->option, key);
    return field ? field->value_or("") : "";
}

void PlayerOption::SetOption(Option key, std::string value)
{
    if (auto* field = FieldOf(stored->option, key))
        *field = std::move(value);
}

bool PlayerOption::IsExist()
{
    return Files::Exists(FilePath());
}

std::filesystem::path PlayerOption::FilePath()
{
    return Platform::Instance().dataFolder / FileName;
}
