#pragma once
#include "platform/scene/SceneObject.h"

namespace Torvane {

/// Data that scenes refer to by path. A subclass with no loader of its own is a settings asset: a YAML file of its
/// reflected fields, whose path is given without the ".yaml".
class Asset : public Object {
public:
    /// The file's name without folder and extension, or what follows the '#'.
    const std::string& name() const override { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    /// What it was loaded by; empty for an asset made at run time.
    const std::string& assetPath() const { return assetPath_; }

    /// Called on a settings asset once its fields are read.
    virtual void afterLoad() {}

private:
    friend class AssetLibrary;

    std::string name_;
    std::string assetPath_;
};

namespace Assets {

Ref<Asset> load(const ClassInfo& wanted, std::string_view path);

/// Loads once; later calls give the same asset. A failure is a logged fault and gives a missing `Ref`.
template <class T> Ref<T> load(std::string_view path)
{
    return Ref<T>::unchecked(load(classOf<T>(), path));
}

/// The template assets/templates/`path`.yaml, linked and baked.
Ref<SceneObject> loadTemplate(std::string_view path);

Ref<Asset> adopt(std::unique_ptr<Asset> asset);

/// An asset made at run time. It lasts until it is destroyed or the world ends.
template <class T> Ref<T> create()
{
    return Ref<T>::unchecked(adopt(std::make_unique<T>()));
}

}

}
