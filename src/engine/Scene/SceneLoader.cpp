/*
 * Turns scene and prefab JSON into trees of GameObjects, reporting bad input as a SceneLoadError
 * that names the file, object and field. A load parses the text, checks the top-level keys, then
 * builds objects depth first, loading prefab files as entries name them. References between
 * objects are queued while fields are read and resolved after the whole tree stands, so a path may
 * name an object that comes later in the file. Each file or prefab instance has its own FileScope,
 * which decides where its records and absolute paths are looked up. A Builder holds the state of
 * one load: scopes, parsed prefabs, the inclusion chain and pending references.
 */
#include "engine/Scene/SceneLoader.h"

#include <deque>
#include <fstream>
#include <functional>
#include <glm/glm.hpp>
#include <iterator>
#include <map>
#include <string_view>
#include <utility>

namespace Engine::Scene {
namespace {

using nlohmann::json;

// nlohmann starts its messages with "[json.exception.type_error.302] "; the id means nothing to
// whoever edits the level.
std::string CleanJsonMessage(std::string text) {
    // rfind with position 0 tests for a prefix. "[json.exception.type_error.302] type must be
    // string" becomes "type must be string"; a text without the prefix passes through unchanged,
    // so messages from other sources can be sent through here too.
    if (text.rfind("[json.exception.", 0) == 0) {
        const auto end = text.find("] ");
        if (end != std::string::npos) text.erase(0, end + 2);
    }
    return text;
}

// Follows the parser through the document, so that a value the parser refuses (a number beyond
// the double range) can be named by its member path.
class JsonPathTracker {
public:
    // Called by the parser for each event. It keeps one frame per open object or list, so the
    // stack describes the place where the parser stopped if it throws. Returning true keeps the
    // value in the parsed document; false would drop it.
    bool operator()(int /*depth*/, json::parse_event_t event, json& parsed) {
        switch (event) {
            case json::parse_event_t::object_start:
                // Counted before the new frame is pushed, because this object is an element of the
                // list around it, not of itself.
                CountElement();
                frames_.push_back({false, 0, {}});
                break;
            case json::parse_event_t::array_start:
                CountElement();
                frames_.push_back({true, 0, {}});
                break;
            case json::parse_event_t::object_end:
            case json::parse_event_t::array_end:
                if (!frames_.empty()) frames_.pop_back();
                break;
            case json::parse_event_t::key:
                // The key stays in the frame until the next one replaces it, so while a value is
                // being read the frame still names its member.
                if (!frames_.empty() && parsed.is_string()) frames_.back().key = parsed.get<std::string>();
                break;
            case json::parse_event_t::value:
                CountElement();
                break;
        }
        return true;
    }

    // The enclosing object's member path ("records/Room0/Lvls/1") and the member being read.
    std::pair<std::string, std::string> Where() const {
        // For {"objects":[{"position":[0,1e999,0]}]} the parser throws at the second number. The
        // outer list has counted its object already, so its index is 1 - 1 = 0; the inner list has
        // counted one number, so its index is 1. The parts are objects, 0, position, 1, giving the
        // object "objects/0/position" and the field "1".
        std::vector<std::string> parts;
        for (std::size_t i = 0; i < frames_.size(); ++i) {
            const Frame& frame = frames_[i];
            if (frame.array) {
                // Elements are counted once read; the innermost list is still reading its next one.
                const std::size_t index = i + 1 == frames_.size() ? frame.count : frame.count - 1;
                parts.push_back(std::to_string(index));
            } else if (!frame.key.empty()) {
                parts.push_back(frame.key);
            }
        }
        // An empty pair makes SceneLoadError leave out the object and field parts of its message.
        if (parts.empty()) return {};
        std::string object;
        for (std::size_t i = 0; i + 1 < parts.size(); ++i) object += (object.empty() ? "" : "/") + parts[i];
        return {object, parts.back()};
    }

private:
    // One open object or list. A list uses only count and an object only key; key stays empty
    // until the object's first member name has been read.
    struct Frame {
        bool array;
        std::size_t count;
        std::string key;
    };
    void CountElement() {
        if (!frames_.empty() && frames_.back().array) ++frames_.back().count;
    }
    std::vector<Frame> frames_;
};

// An empty parent adds no slash, so a root object's path is just its name. A leading slash would
// give SplitPath an empty first segment.
std::string JoinPath(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

// Splits on '/' and keeps empty segments, so callers can reject them: "a//b" gives "a", "", "b"
// and "a/" gives "a", "". The result has at least one segment, even for an empty path, which is
// why Lookup may read segments[0] without a size check.
std::vector<std::string> SplitPath(std::string_view path) {
    std::vector<std::string> segments;
    std::size_t start = 0;
    while (true) {
        const auto slash = path.find('/', start);
        segments.emplace_back(path.substr(start, slash == std::string_view::npos ? slash : slash - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return segments;
}

// One file being built: the scene file itself, or one instance of a prefab inside it. Errors name
// the file the bad text is in; for a prefab instance `note` adds where the instance sits.
struct FileScope {
    // File name shown in errors, including the .json ending for prefabs.
    std::string label;
    // Points into the parsed document, which must outlive the scope. Null when the file has no
    // records, and then any $record in it is an error.
    const json* records = nullptr;
    std::string note;
    // Absolute reference paths start at the scene's roots, or at a prefab instance's own root
    // (under the name it has in the prefab file).
    const std::vector<std::unique_ptr<GameObject>>* sceneRoots = nullptr;
    // Set only after the root has been built, so it is null while the instance's fields are being
    // read. Lookup, which needs it, runs later.
    GameObject* instanceRoot = nullptr;
    std::string instanceRootName;

    // Callers rely on this never returning: many of them dereference a pointer or iterator right
    // after a failed check has called it.
    [[noreturn]] void Fail(const std::string& object, const std::string& field,
                           const std::string& problem) const {
        throw SceneLoadError(label, object, field, problem + note);
    }
};

// A reference read from a field but not yet followed. It keeps raw pointers to its scope, owner
// and component, so these must stay at their addresses until ResolveAll has run. The component and
// info pair identifies the field, which lets an override find and cancel the references it
// replaces.
struct PendingRef {
    const FileScope* scope = nullptr;
    GameObject* owner = nullptr;
    std::string objectPath;
    std::string field;
    const Component* component = nullptr;
    const FieldInfo* info = nullptr;
    std::string path;
    std::function<bool(GameObject*, std::string&)> assign;
    bool cancelled = false;
};

// Handed to a field reader in ReadField. It copies the prepared base for each ResolveLater call,
// so one field, such as a list, can queue several references that share owner, field and scope but
// differ in path and assign.
class ReadContext final : public FieldReadContext {
public:
    ReadContext(std::vector<PendingRef>& refs, PendingRef base) : refs_(refs), base_(std::move(base)) {}
    void ResolveLater(const std::string& path,
                      std::function<bool(GameObject* target, std::string& why)> assign) override {
        PendingRef ref = base_;
        ref.path = path;
        ref.assign = std::move(assign);
        refs_.push_back(std::move(ref));
    }

private:
    std::vector<PendingRef>& refs_;
    PendingRef base_;
};

// These three lists only feed error messages. The keys really accepted are tested in BuildObject,
// BuildInstance and ApplyOverride, so a new key has to be added in both places.
const char* const kObjectKeys = "name, active, position, rotation, scale, components, children and prefab";
const char* const kInstanceKeys =
    "prefab, name, active, position, rotation, scale, overrides, components and children";
const char* const kOverrideKeys = "active, position, rotation, scale and components";

// Searches at any depth, so a $record inside a list or nested object is found too. ReadField asks
// this first and copies the value only when there is something to expand.
bool HasRecordReference(const json& value) {
    if (value.is_object()) {
        if (value.contains("$record")) return true;
        for (const auto& item : value) {
            if (HasRecordReference(item)) return true;
        }
    } else if (value.is_array()) {
        for (const auto& item : value) {
            if (HasRecordReference(item)) return true;
        }
    }
    return false;
}

// Builds one file with its prefabs, then resolves every reference. Used once per load.
class Builder {
public:
    Builder(const ComponentRegistry& registry, const std::filesystem::path& assetsDir)
        : registry_(registry), assetsDir_(assetsDir) {}

    SceneLoader::LoadedScene BuildScene(const json& document, const std::string& label) {
        FileScope& scope = NewScope(label, "");
        // Checked before anything is read, since the lines below take the types for granted:
        // get<std::string> on the name, at("objects") and its size.
        CheckDocument(document, scope, false);
        scope.records = Records(document);
        SceneLoader::LoadedScene result;
        if (auto it = document.find("name"); it != document.end()) {
            result.name = it->get<std::string>();
        } else {
            // Without a name the scene takes the file's: the label "levels/Cave.json" gives
            // "Cave".
            result.name = std::filesystem::path(label).stem().string();
        }
        // The scope points at the local result, so references must be resolved before it is
        // returned. The list is still empty here and is read only by ResolveAll, once the roots
        // are in it.
        scope.sceneRoots = &result.roots;
        const json& objects = document.at("objects");
        for (std::size_t i = 0; i < objects.size(); ++i) {
            // The index serves error messages: until an object's name is known it is shown as
            // "[0]", "[1]" and so on.
            result.roots.push_back(BuildObject(objects[i], scope, "", i));
        }
        ResolveAll();
        return result;
    }

    std::unique_ptr<GameObject> BuildPrefabFile(const std::string& prefabPath) {
        const std::string label = prefabPath + ".json";
        if (const std::string why = CheckPrefabPath(prefabPath); !why.empty()) {
            throw SceneLoadError(label, "", "", why);
        }
        const json& document = PrefabDocument(prefabPath, "");
        FileScope& scope = NewScope(label, "");
        CheckDocument(document, scope, true);
        scope.records = Records(document);
        // The prefab goes on the chain while it is built, so an instance of itself anywhere below
        // is refused instead of recursing without end.
        chain_.push_back(prefabPath);
        auto root = BuildObject(SingleObject(document), scope, "", 0);
        chain_.pop_back();
        // The loaded prefab is its own reference scope: absolute paths start at its root's name,
        // and ".." may not climb above that root.
        scope.instanceRoot = root.get();
        scope.instanceRootName = root->Name();
        ResolveAll();
        return root;
    }

    static json ReadDocument(const std::filesystem::path& full, const std::string& label,
                             const std::string& note) {
        std::error_code ec;
        // With an error_code the test returns false on a file system error instead of throwing, so
        // such failures also end as a SceneLoadError. A folder is refused here as well.
        if (!std::filesystem::is_regular_file(full, ec)) {
            throw SceneLoadError(label, "", "", "file not found (" + full.string() + ")" + note);
        }
        // Binary mode hands the bytes to the parser without newline translation.
        std::ifstream in(full, std::ios::binary);
        if (!in) throw SceneLoadError(label, "", "", "cannot open " + full.string() + note);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return ParseText(text, label, note);
    }

    static json ParseText(std::string_view text, const std::string& label, const std::string& note) {
        JsonPathTracker tracker;
        try {
            // The parser stores its callback by value. std::ref makes it call this tracker rather
            // than a copy, so Where() below sees the frames gathered up to the failure.
            return json::parse(text, std::ref(tracker));
        } catch (const json::parse_error& e) {
            // The message has the line and column.
            throw SceneLoadError(label, "", "", "invalid JSON: " + CleanJsonMessage(e.what()) + note);
        } catch (const json::exception& e) {
            // A number beyond the double range: the member it was read for.
            const auto [object, field] = tracker.Where();
            throw SceneLoadError(label, object, field, "invalid JSON: " + CleanJsonMessage(e.what()) + note);
        }
    }

private:
    // Scopes stay in the deque until the Builder goes, because a PendingRef may point at one long
    // after the function that made it has returned.
    FileScope& NewScope(std::string label, std::string note) {
        FileScope& scope = scopes_.emplace_back();
        scope.label = std::move(label);
        scope.note = std::move(note);
        return scope;
    }

    static const json* Records(const json& document) {
        auto it = document.find("records");
        return it == document.end() ? nullptr : &*it;
    }

    // Checks only the top level: known keys, their types, and that the objects are there. Entries
    // are checked when they are built. SingleObject and BuildScene depend on this having run,
    // since they use at() without a fallback. In a scene file the key "object" counts as unknown.
    static void CheckDocument(const json& document, const FileScope& scope, bool prefab) {
        if (!document.is_object()) scope.Fail("", "", "expected a JSON object at the top of the file");
        for (const auto& [key, value] : document.items()) {
            if (key == "name") {
                if (!value.is_string()) scope.Fail("", key, "expected a text");
            } else if (key == "records") {
                if (!value.is_object()) scope.Fail("", key, "expected an object of named records");
            } else if (key == "objects") {
                if (!value.is_array()) scope.Fail("", key, "expected a list of objects");
                // SingleObject takes element 0, so an empty list would have nothing to give and
                // further entries would be silently ignored.
                if (prefab && value.size() != 1) {
                    scope.Fail(
                        "", key,
                        "a prefab holds exactly one object, this one has " + std::to_string(value.size()));
                }
            } else if (key == "object" && prefab) {
                if (document.contains("objects"))
                    scope.Fail("", key, "give either \"object\" or \"objects\"");
            } else {
                scope.Fail("", key,
                           prefab ? "unknown key; a prefab file takes name, records and object (or objects)"
                                  : "unknown key; a scene file takes name, records and objects");
            }
        }
        if (!prefab && !document.contains("objects")) scope.Fail("", "objects", "missing");
        if (prefab && !document.contains("objects") && !document.contains("object")) {
            scope.Fail("", "object", "missing: a prefab file holds its one object under \"object\"");
        }
    }

    static const json& SingleObject(const json& document) {
        auto it = document.find("object");
        return it != document.end() ? *it : document.at("objects").at(0);
    }

    // Empty when the path is usable.
    static std::string CheckPrefabPath(const std::string& path) {
        // The path is judged as text, without touching the disk. "props/Lamp" passes;
        // "props/Lamp.json", "/props/Lamp", "props//Lamp" and "../Lamp" each get a reason. One
        // fixed spelling also matters because the path is the key of the prefab cache and of the
        // cycle check.
        if (path.empty()) return "empty prefab path";
        if (path.ends_with(".json")) return "write the prefab path without .json";
        if (path.front() == '/' || path.find('\\') != std::string::npos) {
            return "a prefab path is relative to the assets folder, with '/' between folders";
        }
        for (const auto& segment : SplitPath(path)) {
            if (segment.empty() || segment == "." || segment == "..") {
                return "a prefab path names folders and a file inside the assets folder";
            }
        }
        return {};
    }

    // Reads a prefab file on first use and then serves it from the map, so ten instances cost one
    // read. The note is used only if that first read fails. The returned reference stays good
    // while nested prefabs are added, because std::map does not move its elements.
    const json& PrefabDocument(const std::string& prefabPath, const std::string& note) {
        auto it = prefabs_.find(prefabPath);
        if (it != prefabs_.end()) return it->second;
        json document = ReadDocument(assetsDir_ / (prefabPath + ".json"), prefabPath + ".json", note);
        return prefabs_.emplace(prefabPath, std::move(document)).first->second;
    }

    // Returns the reason a name is refused, or an empty text. '/' separates path segments and "."
    // and ".." are steps in Lookup, so an object with such a name could not be reached by a path.
    static std::string CheckName(const json& name) {
        if (!name.is_string()) return "expected a text";
        const auto& text = name.get_ref<const std::string&>();
        if (text.empty()) return "an object name cannot be empty";
        if (text.find('/') != std::string::npos) return "an object name cannot contain '/'";
        if (text == "." || text == "..") return "'.' and '..' are not object names";
        return {};
    }

    std::unique_ptr<GameObject> BuildObject(const json& entry, FileScope& scope,
                                            const std::string& parentPath, std::size_t index) {
        // Stands in for the name in errors until the name has been checked: the third child of
        // "Room" is "Room/[2]".
        const std::string slot = JoinPath(parentPath, "[" + std::to_string(index) + "]");
        if (!entry.is_object()) scope.Fail(slot, "", "an object entry must be a JSON object");
        // Tested before the name, because an instance may leave its name out while a plain object
        // may not.
        if (entry.contains("prefab")) return BuildInstance(entry, scope, parentPath, slot);

        auto nameIt = entry.find("name");
        if (nameIt == entry.end()) scope.Fail(slot, "name", "missing (every object needs a name)");
        if (const std::string why = CheckName(*nameIt); !why.empty()) scope.Fail(slot, "name", why);
        const std::string path = JoinPath(parentPath, nameIt->get<std::string>());

        // Keys are checked before the object is created, so a misspelled key fails the load
        // instead of being ignored.
        for (const auto& [key, value] : entry.items()) {
            if (key == "name" || key == "active" || key == "position" || key == "rotation" ||
                key == "scale" || key == "components" || key == "children") {
                continue;
            }
            if (key == "overrides") scope.Fail(path, key, "only a prefab instance takes overrides");
            scope.Fail(path, key, std::string("unknown key; an object takes ") + kObjectKeys);
        }

        auto object = std::make_unique<GameObject>(nameIt->get<std::string>());
        ApplyPlacement(entry, *object, scope, path);
        AddComponents(entry, *object, scope, path);
        // Goes back into BuildObject for each child, so the recursion is as deep as the tree in
        // the file.
        AddChildren(entry, *object, scope, path);
        return object;
    }

    void AddComponents(const json& entry, GameObject& object, FileScope& scope, const std::string& path) {
        auto it = entry.find("components");
        if (it == entry.end()) return;
        if (!it->is_array()) scope.Fail(path, "components", "expected a list of components");
        for (const auto& component : *it) BuildComponent(component, object, scope, path);
    }

    void AddChildren(const json& entry, GameObject& object, FileScope& scope, const std::string& path) {
        auto it = entry.find("children");
        if (it == entry.end()) return;
        if (!it->is_array()) scope.Fail(path, "children", "expected a list of objects");
        for (std::size_t i = 0; i < it->size(); ++i) object.AddChild(BuildObject((*it)[i], scope, path, i));
    }

    std::unique_ptr<GameObject> BuildInstance(const json& entry, FileScope& scope,
                                              const std::string& parentPath, const std::string& slot) {
        std::string name;
        if (auto it = entry.find("name"); it != entry.end()) {
            if (const std::string why = CheckName(*it); !why.empty()) scope.Fail(slot, "name", why);
            name = it->get<std::string>();
        }
        // Without a name of its own the instance is shown by its slot until the prefab's root can
        // lend one.
        const std::string shownPath = name.empty() ? slot : JoinPath(parentPath, name);
        for (const auto& [key, value] : entry.items()) {
            if (key == "prefab" || key == "name" || key == "active" || key == "position" ||
                key == "rotation" || key == "scale" || key == "overrides" || key == "components" ||
                key == "children") {
                continue;
            }
            scope.Fail(shownPath, key, std::string("unknown key; a prefab instance takes ") + kInstanceKeys);
        }

        const json& prefabValue = entry.at("prefab");
        if (!prefabValue.is_string()) scope.Fail(shownPath, "prefab", "expected a prefab path (text)");
        const std::string prefabPath = prefabValue.get<std::string>();
        if (const std::string why = CheckPrefabPath(prefabPath); !why.empty())
            scope.Fail(shownPath, "prefab", why);
        // If the chain is A, B, C and C includes B, the match is at i = 1 and the message shows "B
        // -> C -> B". A itself is left out, as it is not part of the loop. This must come before
        // the prefab is built, or the recursion would not end.
        for (std::size_t i = 0; i < chain_.size(); ++i) {
            if (chain_[i] != prefabPath) continue;
            std::string cycle;
            for (std::size_t j = i; j < chain_.size(); ++j) cycle += chain_[j] + " -> ";
            scope.Fail(shownPath, "prefab", "prefab includes itself: " + cycle + prefabPath);
        }
        const std::string label = prefabPath + ".json";
        std::error_code ec;
        // Reports a missing prefab against the including file and its "prefab" field, where the
        // wrong path is written. Left to ReadDocument, the error would name the prefab's file
        // instead. A prefab already in the map needs no disk check.
        if (!prefabs_.contains(prefabPath) && !std::filesystem::is_regular_file(assetsDir_ / label, ec)) {
            scope.Fail(shownPath, "prefab", "no prefab file " + label + " in the assets folder");
        }

        // The outer scope's own note is appended, so nested instances give the whole trail: a
        // fault in Bulb.json tells where Lamp.json uses it and then where the scene uses
        // Lamp.json.
        std::string note = "; used at '" + shownPath + "' in " + scope.label + scope.note;
        const json& document = PrefabDocument(prefabPath, note);
        const json* objectEntry = nullptr;
        {
            // A short-lived scope is enough here because CheckDocument only uses it to fail. The
            // lasting one is made below, once the note has its final text. objectEntry points into
            // the cached document, not into this scope.
            FileScope check{label, nullptr, note, nullptr, nullptr, {}};
            CheckDocument(document, check, true);
            objectEntry = &SingleObject(document);
        }
        if (name.empty()) {
            // Named like the prefab's root unless the instance says otherwise.
            auto it = objectEntry->is_object() ? objectEntry->find("name") : objectEntry->end();
            if (objectEntry->is_object() && it != objectEntry->end() && it->is_string()) {
                name = it->get<std::string>();
                // Rebuilt so that errors show the name instead of the slot, 'Room/Lamp' rather
                // than 'Room/[2]'.
                note = "; used at '" + JoinPath(parentPath, name) + "' in " + scope.label + scope.note;
            }
        }
        const std::string path = name.empty() ? shownPath : JoinPath(parentPath, name);

        FileScope& inner = NewScope(label, note);
        inner.records = Records(document);
        chain_.push_back(prefabPath);
        // The empty parent path makes error paths start at the prefab's own root, as they read in
        // the prefab file; the note tells where the instance sits.
        auto root = BuildObject(*objectEntry, inner, "", 0);
        chain_.pop_back();
        inner.instanceRoot = root.get();
        // Taken before SetName, so absolute paths written in the prefab keep working under another
        // name. If the prefab's root is "Lamp" and this instance is "Lamp3", the prefab's path
        // "Lamp/Bulb" still starts at this instance.
        inner.instanceRootName = root->Name();
        root->SetName(name);

        // From here on the including file's scope is used, not inner: these values are written in
        // that file, so its records, its absolute paths and its label apply.
        ApplyPlacement(entry, *root, scope, path);
        if (auto it = entry.find("overrides"); it != entry.end()) {
            if (!it->is_object()) {
                scope.Fail(path, "overrides", "expected an object from paths inside the prefab to changes");
            }
            for (const auto& [key, value] : it->items()) {
                // Overrides run before the instance's own components and children are added, so
                // they reach only what the prefab brought with it.
                GameObject* target = FindInside(*root, key);
                if (!target)
                    scope.Fail(path, "overrides", "prefab " + prefabPath + " has no object '" + key + "'");
                ApplyOverride(value, *target, scope, key.empty() ? path : path + "/" + key);
            }
        }
        AddComponents(entry, *root, scope, path);
        AddChildren(entry, *root, scope, path);
        return root;
    }

    // Override keys are plain paths below the instance root; "" is the root itself.
    static GameObject* FindInside(GameObject& root, const std::string& path) {
        if (path.empty()) return &root;
        GameObject* node = &root;
        for (const auto& segment : SplitPath(path)) {
            if (segment.empty() || segment == "." || segment == "..") return nullptr;
            GameObject* next = nullptr;
            for (const auto& child : node->Children()) {
                if (child->Name() == segment) {
                    next = child.get();
                    break;
                }
            }
            if (!next) return nullptr;
            node = next;
        }
        return node;
    }

    void ApplyOverride(const json& patch, GameObject& target, FileScope& scope, const std::string& path) {
        if (!patch.is_object()) scope.Fail(path, "overrides", "expected an object of changes");
        for (const auto& [key, value] : patch.items()) {
            if (key == "active" || key == "position" || key == "rotation" || key == "scale" ||
                key == "components") {
                continue;
            }
            scope.Fail(path, key, std::string("unknown override key; an override takes ") + kOverrideKeys);
        }
        // Placement keys missing from the patch leave the prefab's values as they are.
        ApplyPlacement(patch, target, scope, path);
        auto it = patch.find("components");
        if (it == patch.end()) return;
        if (!it->is_object())
            scope.Fail(path, "components", "expected an object from component types to fields");
        // Components are keyed by type name, so with two components of the same type on the object
        // only the first can be overridden. Required fields are not checked again, since the
        // component was complete when the prefab was built.
        for (const auto& [type, fields] : it->items()) {
            const ComponentTypeInfo* info = registry_.Find(type);
            if (!info) scope.Fail(path, "components", "unknown component type '" + type + "'");
            Component* component = nullptr;
            for (const auto& c : target.Components()) {
                if (c->TypeName() == type) {
                    component = c.get();
                    break;
                }
            }
            if (!component)
                scope.Fail(path, "components", "the object has no " + type + " component to override");
            if (!fields.is_object()) scope.Fail(path, type, "expected an object of field values");
            for (const auto& [key, value] : fields.items()) {
                if (key == "enabled") {
                    if (!value.is_boolean()) scope.Fail(path, key, "expected true or false");
                    component->SetEnabled(value.get<bool>());
                    continue;
                }
                const FieldInfo* field = info->FindField(key);
                if (!field) scope.Fail(path, key, "unknown field of " + type);
                // The prefab's own value may still be waiting for its reference.
                for (auto& ref : refs_) {
                    if (ref.component == component && ref.info == field) ref.cancelled = true;
                }
                ReadField(*component, *info, *field, value, target, scope, path);
            }
        }
    }

    // Returns a vector only if the list holds exactly three numbers, so a half-read one never
    // reaches the transform. Whole numbers are accepted as well as fractions.
    static glm::vec3 ReadVector(const json& value, const FileScope& scope, const std::string& path,
                                const std::string& key) {
        if (!value.is_array() || value.size() != 3) scope.Fail(path, key, "expected a list of 3 numbers");
        glm::vec3 v;
        for (int i = 0; i < 3; ++i) {
            const json& item = value[static_cast<std::size_t>(i)];
            if (!item.is_number()) scope.Fail(path, key, "expected a list of 3 numbers");
            v[i] = item.get<float>();
        }
        return v;
    }

    // Shared by plain objects, instances and overrides. Each key is optional and a missing one
    // changes nothing: an instance that gives only "position" keeps the rotation and scale from
    // its prefab.
    static void ApplyPlacement(const json& entry, GameObject& object, const FileScope& scope,
                               const std::string& path) {
        if (auto it = entry.find("active"); it != entry.end()) {
            if (!it->is_boolean()) scope.Fail(path, "active", "expected true or false");
            object.SetActive(it->get<bool>());
        }
        Transform& transform = object.GetTransform();
        if (auto it = entry.find("position"); it != entry.end()) {
            transform.SetLocalPosition(ReadVector(*it, scope, path, "position"));
        }
        if (auto it = entry.find("rotation"); it != entry.end()) {
            transform.SetLocalEulerAngles(ReadVector(*it, scope, path, "rotation"));
        }
        if (auto it = entry.find("scale"); it != entry.end()) {
            transform.SetLocalScale(ReadVector(*it, scope, path, "scale"));
        }
    }

    void BuildComponent(const json& entry, GameObject& object, FileScope& scope, const std::string& path) {
        if (!entry.is_object()) scope.Fail(path, "components", "a component entry must be a JSON object");
        auto typeIt = entry.find("type");
        if (typeIt == entry.end()) scope.Fail(path, "type", "missing component type");
        if (!typeIt->is_string()) scope.Fail(path, "type", "expected a text");
        const std::string type = typeIt->get<std::string>();
        const ComponentTypeInfo* info = registry_.Find(type);
        if (!info) scope.Fail(path, "type", "unknown component type '" + type + "'");
        // A registered type with no create function can be looked up but not built.
        if (!info->create) scope.Fail(path, "type", "component type '" + type + "' is abstract");
        // Looks for missing fields before the component is created. Only presence counts here;
        // ReadField judges the value.
        for (const auto& field : info->fields) {
            if (field.required && !entry.contains(field.name)) {
                scope.Fail(path, field.name, "required field of " + type + " is missing");
            }
        }
        // Attached before its fields are read. References queued below keep this component's
        // address, so it must not be moved or destroyed before ResolveAll.
        Component& component = object.AttachComponent(info->create());
        // nlohmann::json keeps object members sorted by key, so fields are read in alphabetical
        // order, not in the order written. "type" and "enabled" are handled here and never reach
        // FindField, so a registered field with either name could not be set from a file.
        for (const auto& [key, value] : entry.items()) {
            if (key == "type") continue;
            if (key == "enabled") {
                if (!value.is_boolean()) scope.Fail(path, key, "expected true or false");
                component.SetEnabled(value.get<bool>());
                continue;
            }
            const FieldInfo* field = info->FindField(key);
            if (!field) scope.Fail(path, key, "unknown field of " + type);
            ReadField(component, *info, *field, value, object, scope, path);
        }
    }

    // Reads one field from JSON. BuildComponent and ApplyOverride both come through here, so
    // records, queued references and error wording work the same for new and overridden values.
    void ReadField(Component& component, const ComponentTypeInfo& type, const FieldInfo& field,
                   const json& value, GameObject& owner, const FileScope& scope, const std::string& path) {
        json expanded;
        // source points either at the caller's value or at the expanded copy. The copy lives only
        // until this call returns.
        const json* source = &value;
        if (HasRecordReference(value)) {
            expanded = ExpandRecords(value, scope, path, field.name);
            source = &expanded;
        }
        PendingRef base;
        base.scope = &scope;
        base.owner = &owner;
        base.objectPath = path;
        base.field = field.name;
        base.component = &component;
        base.info = &field;
        // The context is gone when this call returns, while the assign functions stored through it
        // run later. They must not keep a reference to it.
        ReadContext context(refs_, std::move(base));
        try {
            field.access->Read(component, *source, context);
        } catch (const FieldError& e) {
            // Adds file, object and field, which the reader's own message does not have from here.
            scope.Fail(path, field.name, type.name + ": " + CleanJsonMessage(e.what()));
        } catch (const json::exception& e) {
            // Covers a reader that asks the JSON for a type it does not hold, so that a raw json
            // exception does not leave the loader.
            scope.Fail(path, field.name, type.name + ": " + CleanJsonMessage(e.what()));
        }
    }

    // Records are used as written: a record does not name other records.
    static json ExpandRecords(const json& value, const FileScope& scope, const std::string& path,
                              const std::string& field) {
        if (value.is_object()) {
            auto it = value.find("$record");
            if (it != value.end()) {
                // Other keys next to $record would be lost when the record takes the object's
                // place, so they are refused.
                if (value.size() != 1)
                    scope.Fail(path, field, "a {\"$record\": ...} value takes no other keys");
                if (!it->is_string()) scope.Fail(path, field, "$record needs a record name (text)");
                const std::string& name = it->get_ref<const std::string&>();
                if (!scope.records || !scope.records->contains(name)) {
                    scope.Fail(path, field, "unknown record '" + name + "'");
                }
                return scope.records->at(name);
            }
            json out = json::object();
            for (const auto& [key, item] : value.items()) out[key] = ExpandRecords(item, scope, path, field);
            return out;
        }
        if (value.is_array()) {
            json out = json::array();
            for (const auto& item : value) out.push_back(ExpandRecords(item, scope, path, field));
            return out;
        }
        return value;
    }

    // Walks a reference path through the finished tree and returns the object, or null with the
    // reason in why. A path starting with "." or ".." is relative to the object that holds the
    // field; any other path starts at a root's name. From "Room/Door", "../Lamp" steps up to Room
    // and then down to "Room/Lamp".
    static GameObject* Lookup(const PendingRef& ref, std::string& why) {
        const FileScope& scope = *ref.scope;
        if (ref.path.empty()) {
            why = "empty object path";
            return nullptr;
        }
        const auto segments = SplitPath(ref.path);
        GameObject* node = nullptr;
        std::size_t i = 0;
        if (segments[0] == "." || segments[0] == "..") {
            // i stays 0 so that the loop below handles this first "." or ".." itself. For an
            // absolute path the head is used up in finding the root, and the loop starts at 1.
            node = ref.owner;
        } else {
            const std::string& head = segments[0];
            // A scope with an instance root looks only at that root, so a prefab's absolute path
            // cannot pick up a scene object that happens to have the same name.
            if (scope.instanceRoot) {
                if (head == scope.instanceRootName) node = scope.instanceRoot;
            } else if (scope.sceneRoots) {
                for (const auto& root : *scope.sceneRoots) {
                    if (root->Name() == head) {
                        node = root.get();
                        break;
                    }
                }
            }
            if (!node) {
                why = "no root object '" + head + "'";
                if (scope.instanceRoot) why += " (the prefab's root is '" + scope.instanceRootName + "')";
                return nullptr;
            }
            i = 1;
        }
        for (; i < segments.size(); ++i) {
            const std::string& segment = segments[i];
            if (segment.empty()) {
                why = "empty name in the path";
                return nullptr;
            }
            if (segment == ".") continue;
            if (segment == "..") {
                // Tested before Parent(), because by now the instance may hang below an object of
                // the including file and would have a parent to climb to. References from
                // overrides carry the including file's scope, so they may leave the inner prefab.
                if (node == scope.instanceRoot) {
                    why = "the path leads out of the prefab";
                    return nullptr;
                }
                if (!node->Parent()) {
                    why = "the path leads above the root objects";
                    return nullptr;
                }
                node = node->Parent();
                continue;
            }
            GameObject* next = nullptr;
            for (const auto& child : node->Children()) {
                if (child->Name() == segment) {
                    next = child.get();
                    break;
                }
            }
            if (!next) {
                why = "'" + node->Name() + "' has no child '" + segment + "'";
                return nullptr;
            }
            node = next;
        }
        return node;
    }

    // Runs once, after the last object is built and named. The first path that leads nowhere, or
    // whose target the assign function refuses, ends the load. The exception then destroys the
    // tree held by the caller's unique_ptrs, so no half-linked scene gets out.
    void ResolveAll() {
        for (auto& ref : refs_) {
            if (ref.cancelled) continue;
            std::string why;
            GameObject* target = Lookup(ref, why);
            // Both sides report through why: Lookup when there is no target, assign when it
            // returns false for the one found.
            if (!target || !ref.assign(target, why)) {
                ref.scope->Fail(ref.objectPath, ref.field, "reference '" + ref.path + "': " + why);
            }
        }
        refs_.clear();
    }

    // Held by reference, like assetsDir_, so both must outlive the Builder. The loader uses each
    // Builder as a temporary within one call.
    const ComponentRegistry& registry_;
    const std::filesystem::path& assetsDir_;
    std::deque<FileScope> scopes_;  // stable addresses: pending references point at their scope
    // Parsed prefab documents by path without .json. Scopes hold pointers to the records inside
    // them, so entries must stay until the load ends.
    std::map<std::string, json> prefabs_;
    std::vector<std::string> chain_;  // prefabs being built, outermost first
    // In the order the fields were read, which is also the order ResolveAll follows.
    std::vector<PendingRef> refs_;
};

}  // namespace

nlohmann::json SceneLoader::ReadJsonFile(const std::filesystem::path& fullPath,
                                         const std::string& fileLabel) {
    return Builder::ReadDocument(fullPath, fileLabel, "");
}

nlohmann::json SceneLoader::ParseJsonText(std::string_view text, const std::string& fileLabel) {
    return Builder::ParseText(text, fileLabel, "");
}

SceneLoader::SceneLoader(const ComponentRegistry& registry, std::filesystem::path assetsDir)
    : registry_(registry), assetsDir_(std::move(assetsDir)) {}

SceneLoader::LoadedScene SceneLoader::LoadSceneFile(const std::filesystem::path& file) const {
    const std::string label = file.generic_string();
    // A relative path is taken from the assets folder and an absolute one is used as it is. The
    // label keeps the path as given, with '/' separators, so errors show what the caller asked
    // for.
    const std::filesystem::path full = file.is_absolute() ? file : assetsDir_ / file;
    // Must live until ParseScene returns, because the scene's scope points at the records inside
    // it.
    const nlohmann::json document = Builder::ReadDocument(full, label, "");
    return ParseScene(document, label);
}

// Takes the path without .json, as written in a scene's "prefab" field. The new Builder starts
// with an empty cache, so each call reads the files again.
std::unique_ptr<GameObject> SceneLoader::LoadPrefab(const std::string& path) const {
    return Builder(registry_, assetsDir_).BuildPrefabFile(path);
}

// Works on JSON that is already parsed. The label appears in errors and names the scene when the
// document does not; no file is opened for it, though prefabs are still read from the assets
// folder.
SceneLoader::LoadedScene SceneLoader::ParseScene(const nlohmann::json& document,
                                                 const std::string& fileLabel) const {
    return Builder(registry_, assetsDir_).BuildScene(document, fileLabel);
}

}  // namespace Engine::Scene
