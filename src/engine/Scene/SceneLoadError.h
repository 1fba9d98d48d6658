#pragma once

#include <stdexcept>
#include <string>

namespace Engine::Scene {

// A scene, prefab or record file that cannot be used. The message names the file, the object
// path and the field: "file: object: field: what is wrong".
class SceneLoadError : public std::runtime_error {
public:
    SceneLoadError(std::string file, std::string objectPath, std::string field, const std::string& problem)
        : std::runtime_error(Format(file, objectPath, field, problem)),
          file_(std::move(file)),
          objectPath_(std::move(objectPath)),
          field_(std::move(field)),
          problem_(problem) {}

    const std::string& File() const { return file_; }
    const std::string& ObjectPath() const { return objectPath_; }
    const std::string& Field() const { return field_; }
    const std::string& Problem() const { return problem_; }

private:
    static std::string Format(const std::string& file, const std::string& object, const std::string& field,
                              const std::string& problem) {
        std::string text = file.empty() ? std::string("(no file)") : file;
        if (!object.empty()) text += ": object '" + object + "'";
        if (!field.empty()) text += ": field '" + field + "'";
        return text + ": " + problem;
    }
    std::string file_;
    std::string objectPath_;
    std::string field_;
    std::string problem_;
};

}  // namespace Engine::Scene
