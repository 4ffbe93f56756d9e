// Scenes written as JSON documents: objects with names, parents, transforms and active flags,
// components by registered type name with their fields, references by path, and instances of
// named templates. A document is checked when it is read, so that a broken one is refused
// before any scene is built; the format is described in content/README.md.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace Orlek::Engine {

class Scene;
class SceneManager;

/// A document that cannot be used; what() reads "file: object/path: Type.field: what is wrong".
class SceneDocumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A checked scene document, ready to build any number of times.
class SceneDocument {
public:
    /// Reads and checks `file`; throws SceneDocumentError.
    static SceneDocument Load(const std::filesystem::path& file);
    /// Checks `document`, named `fileLabel` in messages; throws SceneDocumentError.
    static SceneDocument FromJson(std::string fileLabel, nlohmann::json document);

    /// Creates the document's objects in `scene` (call from the scene's builder). A reference
    /// into a template instance that the instance lacks is logged with file, path and field,
    /// and the field stays empty.
    void Build(Scene& scene) const;

    /// The file name used in messages.
    const std::string& file() const { return file_; }
    /// The document as read.
    const nlohmann::json& json() const { return json_; }

private:
    SceneDocument(std::string file, nlohmann::json json)
        : file_(std::move(file)), json_(std::move(json)) {}
    void Check() const;

    std::string file_;
    nlohmann::json json_;
};

/// Reads and checks `file` now (throws SceneDocumentError) and registers scene `name` to be
/// built from it, loaded like any other scene, at once or in the background.
void RegisterSceneDocument(SceneManager& scenes, std::string name,
                           const std::filesystem::path& file);

}  // namespace Orlek::Engine
