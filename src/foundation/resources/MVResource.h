#pragma once

// Where the game gets its templates, pictures, sounds and sealed files, and makes objects from templates. Objects are
// not destroyed after use but parked under one root object, to be handed out again for the same path until the scene
// changes. What cannot be found is a content fault, and the caller gets null.

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <optional>

class AudioClip;
class MonoPopupBehaviour;
class Texture;
class TextureWidget;

class MVResource : public Component {
    COMPONENT(MVResource, Component)

public:
    // The folder of the data folder that holds the downloaded packages.
    static constexpr std::string_view PackageFolder = "android";

    // A built-in resource. It is cached by its file name, so no two may share one.
    template <class T = Template>
    static std::shared_ptr<T> Load(std::string_view fileName)
    {
        const auto [entry, isNew] = ResourcePool().try_emplace(std::string(LastSegment(fileName)));
        if (isNew)
            entry->second = Assets::Instance().LoadBuiltIn<T>(fileName);
        return Checked(std::dynamic_pointer_cast<T>(entry->second), fileName);
    }

    // With isBundle, the path "Map/Lobby/X" names the asset X of the downloaded package "lobby".
    template <class T = Template>
    static std::shared_ptr<T> Load(std::string_view fileName, std::same_as<bool> auto isBundle)
    {
        if (!isBundle)
            return Load<T>(fileName);
        std::vector<std::string_view> parts = Split(fileName, "/\\");
        parts.resize(3);
        return Load<T>(parts[1], parts[2]);
    }

    // The asset that the last segment of fileName names, from a downloaded package.
    template <class T = Template>
    static std::shared_ptr<T> Load(std::string_view bundleName, std::string_view fileName)
    {
        Package* package = OpenPackage(bundleName);
        return package ? Checked(package->Load<T>(LastSegment(fileName)), fileName) : nullptr;
    }

    // Opens a downloaded package, whose sprites and rigs can be found by name from then on.
    static Package* OpenPackage(std::string_view bundleName);

    // A hero's portrait, from the package "profile" or else the built-in folder of that name.
    static std::shared_ptr<Texture> LoadHeroTexture(std::string_view fileName, bool isBundle = true);
    // A path with "Effect" in it names a sound of the package "effect"; each piece of music is a package of its own.
    static std::shared_ptr<AudioClip> LoadSound(std::string_view fileName);

    // The opened text of a table: its downloaded copy, or else the built-in one. Nothing for a file that is missing or
    // damaged, which has then been reported through DataFault.
    static std::optional<std::string> LoadTable(std::string_view fileName);
    // The same for a stage's layout, which has no built-in copy.
    static std::optional<std::string> LoadStage(std::string_view dungeonMap);

    // Shows a picture from the web, through a cache in the data folder. Without a widget it only fills the cache.
    static Routine LoadCorvProfileImage(std::string imageUrl, Ref<TextureWidget> textureToApply);

    // An active object of that template, at the parent's origin: the oldest inactive one, or else a new one. The popups
    // in a reused object get OnStart again at the end of the frame.
    static Object* Instantiate(Object* parent, std::string_view path, bool isBundle = false);

    // The same, answering the object's component.
    template <class T>
    static T* Instantiate(Object* parent, std::string_view path, bool isBundle = false)
    {
        Object* object = Instantiate(parent, path, isBundle);
        T* component = object ? object->Get<T>() : nullptr;
        if (object && !component)
            Reject(*object);
        return component;
    }

    // Deactivates and parks the object.
    static void Destroy(Object& obj);
    // Parks every child that is itself active.
    static void DestroyChildren(Object& trans);
    // Really destroys every inactive object that Instantiate made.
    static void GabageClean();
    // Forgets the cached resources and the objects made, and destroys the parked ones.
    static void UnLoadAll();

private:
    static MVResource& Instance();
    static StringMap<std::shared_ptr<Asset>>& ResourcePool();
    static void ReportMissing(std::string_view fileName);
    static void Reject(Object& withoutComponent);

    template <class T>
    static std::shared_ptr<T> Checked(std::shared_ptr<T> asset, std::string_view fileName)
    {
        if (!asset)
            ReportMissing(fileName);
        return asset;
    }
};
