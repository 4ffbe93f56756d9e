// Structural checks only: a level that is well formed but unsolvable is the level checker's
// business (tessaly-levels), not the game's start-up.
#include "data/content/ContentLoader.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "data/content/ContentLimits.h"
#include "data/content/ContentReader.h"
#include "files/BoundedFile.h"

namespace Orlek::Tessaly {
namespace {

namespace fs = std::filesystem;

// Shortest readable form of a number for messages ("0", "-1.5"), unlike std::to_string.
std::string Number(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// The field path starts empty at the top of a file. The two Parse functions build the same kind of
// node themselves, with the caller's name in place of a file path.
ContentNode Root(const fs::path& file, const nlohmann::json& json) {
    return ContentNode(file.string(), json, "");
}

// A field read with a lower bound; the message says what the bound means.
int32_t AtLeast(ContentObject& object, std::string_view name, int32_t fallback, int32_t min) {
    const auto field = object.Find(name);
    // An absent field takes the fallback without a test against min, so the defaults have to
    // respect the bound themselves.
    if (!field) {
        return fallback;
    }
    const int32_t value = field->AsInt();
    if (value < min) {
        field->Fail("must be at least " + std::to_string(min) + ", got " + std::to_string(value));
    }
    return value;
}

// At most `max` as well; the message names the limit.
int32_t Between(ContentObject& object, std::string_view name, int32_t fallback, int32_t min,
                int32_t max) {
    const int32_t value = AtLeast(object, name, fallback, min);
    // The lower bound has already been tested by AtLeast. Require fetches the field again only so
    // that the message can carry its path.
    if (value > max) {
        object.Require(name).Fail("must be at most " + std::to_string(max) + ", got " +
                                  std::to_string(value));
    }
    return value;
}

// Counts the bytes that do not have the UTF-8 continuation form 10xxxxxx, so a character counts
// once however many bytes it takes. For the bytes C3 A9, the first masks to C0 and is counted, the
// second masks to 80 and is not: one character.
std::size_t CodePoints(const std::string& text) {
    std::size_t count = 0;
    for (const char c : text) {
        count += (static_cast<unsigned char>(c) & 0xc0) != 0x80 ? 1 : 0;
    }
    return count;
}

// An authored text, refused beyond the text limit.
std::string Text(ContentObject& object, std::string_view name, std::string fallback) {
    std::string value = object.String(name, std::move(fallback));
    // The limit is in characters and not bytes, so text in a non-Latin script gets the same
    // allowance as plain English. An empty text passes; a field that must not be empty needs its
    // own test, as gameSceneName has.
    if (CodePoints(value) > ContentLimits::kMaxTextLength) {
        object.Require(name).Fail("the text is too long (" + std::to_string(CodePoints(value)) +
                                  " characters; at most " +
                                  std::to_string(ContentLimits::kMaxTextLength) + ")");
    }
    return value;
}

// The elements of a list of at most `max` entries.
std::vector<ContentNode> ElementsUpTo(const ContentNode& list, std::size_t max) {
    // JSON objects have a size too, so the array test comes first: a value of the wrong type goes
    // on to Elements() and is not reported as having too many entries. The size is tested before
    // the vector of nodes is built.
    if (list.Json().is_array() && list.Json().size() > max) {
        list.Fail("too many entries (" + std::to_string(list.Json().size()) + "; at most " +
                  std::to_string(max) + ")");
    }
    return list.Elements();
}

// Unlike the other bounded readers, this one tests the fallback as well. The default boatSpeed is
// 0, so settings without that field are refused, which in effect makes the field required.
float Positive(ContentObject& object, std::string_view name, float fallback) {
    const auto field = object.Find(name);
    const float value = field ? field->AsFloat() : fallback;
    // Written as a negated comparison so that a NaN, which compares false with everything, is
    // refused too.
    if (!(value > 0.0f)) {
        // An absent field has no node of its own to report on, so one is made from the enclosing
        // object's file and the bare field name.
        ContentNode(object.Node().File(), field ? field->Json() : object.Node().Json(),
                    field ? field->Path() : std::string(name))
            .Fail("must be greater than 0, got " + Number(value));
    }
    return value;
}

// Zero is accepted, and an absent field takes the fallback untested.
float NotNegative(ContentObject& object, std::string_view name, float fallback) {
    const auto field = object.Find(name);
    if (!field) {
        return fallback;
    }
    const float value = field->AsFloat();
    if (value < 0.0f) {
        field->Fail("must not be negative, got " + Number(value));
    }
    return value;
}

// A deployment value of a fixed form. The message describes the form and never repeats the
// value, which must not reach a log.
std::string DeploymentValue(ContentObject& object, std::string_view name, size_t length,
                            bool (*allowed)(char), const char* form) {
    const auto field = object.Find(name);
    // Empty is the result for an absent field only: a field that is present but holds "" fails the
    // length test below. ReadAdDeployment relies on this to tell which values were given.
    if (!field) {
        return {};
    }
    std::string value = field->AsString();
    // The length must match exactly and every character must be allowed. A unit id of 15 digits is
    // reported as "must be 16 lower-case hexadecimal digits (got 15 characters, not shown)".
    const bool formed = value.size() == length && std::all_of(value.begin(), value.end(), allowed);
    if (!formed) {
        field->Fail("must be " + std::to_string(length) + " " + form + " (got " +
                    std::to_string(value.size()) + " characters, not shown)");
    }
    return value;
}

// Compares ASCII ranges directly, so the locale has no influence and bytes above 127 are refused.
bool IsKeyCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_';
}

// The capitals A to F are refused, so an id pasted in upper case has to be converted first.
bool IsLowerHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

// The four advert values are accepted together or not at all. With none of them the settings are
// valid and the fields stay empty; each one given is checked for its form before the set is
// checked for completeness.
void ReadAdDeployment(ContentObject& o, GameSettingFields& f) {
    constexpr size_t kKeyLength = 86;
    constexpr size_t kUnitLength = 16;
    constexpr const char* kUnitForm = "lower-case hexadecimal digits";
    f.mediationSdkKey = DeploymentValue(o, "mediationSdkKey", kKeyLength, IsKeyCharacter,
                                        "letters, digits, hyphens or underscores");
    f.interstitialAdUnitId =
        DeploymentValue(o, "interstitialAdUnitId", kUnitLength, IsLowerHex, kUnitForm);
    f.rewardedAdUnitId = DeploymentValue(o, "rewardedAdUnitId", kUnitLength, IsLowerHex, kUnitForm);
    f.bannerAdUnitId = DeploymentValue(o, "bannerAdUnitId", kUnitLength, IsLowerHex, kUnitForm);
    const bool any = !f.mediationSdkKey.empty() || !f.interstitialAdUnitId.empty() ||
                     !f.rewardedAdUnitId.empty() || !f.bannerAdUnitId.empty();
    const bool all = !f.mediationSdkKey.empty() && !f.interstitialAdUnitId.empty() &&
                     !f.rewardedAdUnitId.empty() && !f.bannerAdUnitId.empty();
    // If only mediationSdkKey is given, any is true and all is false; the loop then finds
    // interstitialAdUnitId absent and asks for it with Require, so the message names that field.
    if (any && !all) {
        for (const char* name :
             {"mediationSdkKey", "interstitialAdUnitId", "rewardedAdUnitId", "bannerAdUnitId"}) {
            if (!o.Find(name)) {
                o.Require(name);  // names the first one missing
            }
        }
    }
}

// d keeps the defaults of a new record and supplies the fallbacks, while f collects the values
// read. The defaults thus stay in GameSettingFields alone, and changing one there changes what an
// absent field means.
GameSettingSO ReadSettings(ContentObject& o) {
    const GameSettingFields d;
    GameSettingFields f;
    f.runningMode = o.Enum("runningMode", d.runningMode);
    f.dataVersion = Text(o, "dataVersion", d.dataVersion);
    // Refused here as well as by the boat, so a bad speed stops the game before any scene.
    f.boatSpeed = Positive(o, "boatSpeed", d.boatSpeed);
    f.hintCost = AtLeast(o, "hintCost", d.hintCost, 0);
    f.demoCost = AtLeast(o, "demoCost", d.demoCost, 0);
    f.skipCost = AtLeast(o, "skipCost", d.skipCost, 0);
    // 0 is meaningful: the resting scale is then not applied.
    f.minScale = NotNegative(o, "minScale", d.minScale);
    f.maxScale = NotNegative(o, "maxScale", d.maxScale);
    f.winTime = NotNegative(o, "winTime", d.winTime);
    // Read without a lower bound because 0 or less has a meaning of its own here, as it has for
    // bannerAdsLevel and for the three thresholds that make the rewarded-hint offer due.
    f.tutorialLevel = o.Int("tutorialLevel", d.tutorialLevel);
    f.initialKeyNum = AtLeast(o, "initialKeyNum", d.initialKeyNum, 0);
    f.initialKeyPublisher = AtLeast(o, "initialKeyPublisher", d.initialKeyPublisher, 0);
    f.gameSceneName = Text(o, "gameSceneName", d.gameSceneName);
    // The default is empty as well, so leaving the field out is refused just like writing "".
    if (f.gameSceneName.empty()) {
        o.Require("gameSceneName").Fail("must name the game scene");
    }
    f.bannerAdsLevel = o.Int("bannerAdsLevel", d.bannerAdsLevel);
    f.timeStartShowInters = AtLeast(o, "timeStartShowInters", d.timeStartShowInters, 0);
    f.timeStepShowInters = AtLeast(o, "timeStepShowInters", d.timeStepShowInters, 0);
    f.rewardedKeyNum = AtLeast(o, "rewardedKeyNum", d.rewardedKeyNum, 0);
    f.suggestHintInterval = NotNegative(o, "suggestHintInterval", d.suggestHintInterval);
    f.suggestRewardedHintTimeCountdown =
        NotNegative(o, "suggestRewardedHintTimeCountdown", d.suggestRewardedHintTimeCountdown);
    f.suggestRewardedHintNumForEachLevel =
        AtLeast(o, "suggestRewardedHintNumForEachLevel", d.suggestRewardedHintNumForEachLevel, 0);
    f.suggestRewardedHintRatioForNextShow = NotNegative(o, "suggestRewardedHintRatioForNextShow",
                                                        d.suggestRewardedHintRatioForNextShow);
    f.suggestRewardedHintForNumOfFailPopup =
        o.Int("suggestRewardedHintForNumOfFailPopup", d.suggestRewardedHintForNumOfFailPopup);
    f.suggestRewardedHintForMoveTimes =
        o.Float("suggestRewardedHintForMoveTimes", d.suggestRewardedHintForMoveTimes);
    f.suggestRewardedHintAfterTime =
        o.Float("suggestRewardedHintAfterTime", d.suggestRewardedHintAfterTime);
    ReadAdDeployment(o, f);
    o.Finish();
    return GameSettingSO(std::move(f));
}

// slotNum is the seat count of the level's boat, against which the character's own seats are
// checked. characters may be null, for a caller that has no loaded characters at hand.
CharacterConfig ReadCharacterConfig(ContentObject& o, const CharacterMap* characters,
                                    int32_t slotNum) {
    const CharacterConfig d;
    CharacterConfig c;
    const ContentNode look = o.Require("characterSO");
    const std::string lookName = look.AsString();
    // Without a map the name must still be present and be a string, but it is not looked up and
    // characterSO keeps its default.
    if (characters != nullptr) {
        const auto it = characters->find(lookName);
        if (it == characters->end()) {
            look.Fail("unknown character \"" + lookName + "\"");
        }
        c.characterSO = it->second;
    }
    c.objectType = o.Enum("objectType", d.objectType);
    c.weight = Between(o, "weight", d.weight, 0, ContentLimits::kMaxWeight);
    c.canRow = o.Bool("canRow", d.canRow);
    c.slotInBoat = AtLeast(o, "slotInBoat", d.slotInBoat, 1);
    // A character that needs more seats than the whole boat has could not board even when the boat
    // is empty. With slotNum 2, a slotInBoat of 3 is refused and 2 is accepted.
    if (c.slotInBoat > slotNum) {
        o.Require("slotInBoat")
            .Fail("takes " + std::to_string(c.slotInBoat) + " seats but the boat has " +
                  std::to_string(slotNum));
    }
    c.onDestination = o.Bool("onDestination", d.onDestination);
    c.hasBubble = o.Bool("hasBubble", d.hasBubble);
    c.bubbleText = Text(o, "bubbleText", d.bubbleText);
    c.initialSkin = Text(o, "initialSkin", d.initialSkin);
    o.Finish();
    return c;
}

// An absent objectTypes leaves the rule with an empty list of kinds. The kinds keep their authored
// order, and repeated ones are kept.
Constraint ReadConstraint(ContentObject& o) {
    const Constraint d;
    Constraint c;
    c.type = o.Enum("type", d.type);
    if (const auto kinds = o.Find("objectTypes")) {
        for (const ContentNode& kind : ElementsUpTo(*kinds, ContentLimits::kMaxRuleKinds)) {
            c.objectTypes.push_back(kind.AsEnum<ObjectType>());
        }
    }
    c.boatLoad = Between(o, "boatLoad", d.boatLoad, 0, ContentLimits::kMaxWeight);
    c.failDesc = Text(o, "failDesc", d.failDesc);
    o.Finish();
    return c;
}

// Checks what can be judged from the level alone. Whether its id is unique, its next level exists
// and its pictures lie inside the content folder is left to LoadContent, so a level read singly
// has not passed those tests.
LevelMaster1SO ReadLevel(ContentObject& o, const CharacterMap* characters) {
    const LevelMaster1Fields d;
    LevelMaster1Fields f;
    // Required, with no fallback: the id is the key under which LoadContent files the level and by
    // which other levels and the level list refer to it.
    f.levelId = o.Require("levelId").AsInt();
    if (f.levelId < 1) {
        o.Require("levelId").Fail("must be at least 1, got " + std::to_string(f.levelId));
    }
    f.levelOrder = o.Int("levelOrder", d.levelOrder);
    f.optimalMoveNum = AtLeast(o, "optimalMoveNum", d.optimalMoveNum, 0);
    // Any number passes at this point, because the level it names may not have been read yet.
    f.nextLevelId = o.Int("nextLevelId", d.nextLevelId);
    f.objectiveText = Text(o, "objectiveText", d.objectiveText);
    // The hint is optional; without it both its text and its picture stay empty.
    if (const auto hint = o.Find("hintObject")) {
        ContentObject h(*hint);
        f.hintObject.hintText = Text(h, "hintText", "");
        f.hintObject.hintSprite = Text(h, "hintSprite", "");
        h.Finish();
    }
    f.rulesText = Text(o, "rulesText", d.rulesText);
    f.lvPreview = Text(o, "lvPreview", d.lvPreview);
    f.departureCheck = o.Bool("departureCheck", d.departureCheck);
    f.onBoatCheck = o.Bool("onBoatCheck", d.onBoatCheck);
    f.arrivalCheck = o.Bool("arrivalCheck", d.arrivalCheck);
    // Must be read before the cast, since every character's seat count is compared with it. It is
    // required, as the default of 0 seats would be refused anyway.
    f.slotNum = o.Require("slotNum").AsInt();
    if (f.slotNum < 1) {
        o.Require("slotNum").Fail("the boat needs at least 1 seat, got " +
                                  std::to_string(f.slotNum));
    }
    if (f.slotNum > ContentLimits::kMaxSeats) {
        o.Require("slotNum").Fail("must be at most " + std::to_string(ContentLimits::kMaxSeats) +
                                  " seats, got " + std::to_string(f.slotNum));
    }
    f.loadType = o.Enum("loadType", d.loadType);
    f.weightLoad = Between(o, "weightLoad", d.weightLoad, 0, ContentLimits::kMaxWeight);

    const ContentNode cast = o.Require("charactersConfig");
    // Does the work of ElementsUpTo by hand so that the message can say where the limit comes
    // from. An entry that is not an array goes on to Elements(), as it does there.
    if (cast.Json().is_array() && cast.Json().size() > ContentLimits::kMaxCast) {
        cast.Fail("too many characters (" + std::to_string(cast.Json().size()) + "; at most " +
                  std::to_string(ContentLimits::kMaxCast) + ", the spots of a bank)");
    }
    for (const ContentNode& entry : cast.Elements()) {
        ContentObject character(entry);
        f.charactersConfig.push_back(ReadCharacterConfig(character, characters, f.slotNum));
    }
    // Catches a list that is present but empty; a list that is absent has already been refused by
    // Require.
    if (f.charactersConfig.empty()) {
        cast.Fail("the level has no characters");
    }
    if (const auto rules = o.Find("constraints")) {
        for (const ContentNode& entry : ElementsUpTo(*rules, ContentLimits::kMaxConstraints)) {
            ContentObject rule(entry);
            f.constraints.push_back(ReadConstraint(rule));
        }
    }
    if (const auto demo = o.Find("demoStepIds")) {
        for (const ContentNode& entry : ElementsUpTo(*demo, ContentLimits::kMaxDemoSteps)) {
            ContentObject step(entry);
            DemoStepId id;
            // A step without indices is kept as an entry with no passengers, so that the demo
            // still has one entry for each crossing and later steps do not move up.
            if (const auto indices = step.Find("boardingPassengersIndex")) {
                // An index that names no character is kept: the demo skips its empty entry,
                // and the level checker reports the step.
                for (const ContentNode& index : ElementsUpTo(*indices, ContentLimits::kMaxCast)) {
                    id.boardingPassengersIndex.push_back(index.AsInt());
                }
            }
            step.Finish();
            f.demoStepIds.push_back(std::move(id));
        }
    }
    o.Finish();
    return LevelMaster1SO(std::move(f));
}

// A picture named by content: relative to the content folder and inside it once `..` and
// symlinks are resolved. Empty means none.
void CheckContentPath(const fs::path& contentDir, const fs::path& file, const char* field,
                      const std::string& path) {
    // Tested first so that an absent picture is accepted before any path is resolved.
    if (path.empty()) {
        return;
    }
    try {
        // Called only for its check: the resolved path is dropped and the content keeps the
        // relative one. The exception is turned into a ContentError because ResolveInside does not
        // know which file and field the path came from.
        Files::ResolveInside(contentDir, path);
    } catch (const std::invalid_argument& error) {
        throw ContentError(file.string() + ": " + field + ": \"" + path + "\": " + error.what());
    }
}

// Sorted, so that loading and the first error found do not depend on the directory order.
std::vector<fs::path> JsonFilesIn(const fs::path& dir) {
    std::error_code error;
    if (!fs::is_directory(dir, error)) {
        throw ContentError(dir.string() + ": missing folder");
    }
    std::vector<fs::path> files;
    try {
        // Errors arrive in two ways. If the folder cannot be opened, error is set, the loop body
        // does not run and the test after the loop reports it. If a later step through the folder
        // fails, the iterator throws, and the handler below reports that. Both are needed to keep
        // a partial listing from passing as complete.
        for (const auto& entry : fs::directory_iterator(dir, error)) {
            // The comparison is case-sensitive, so "a.JSON" is passed over. Files with another
            // extension are skipped without an error and do not count towards the limit.
            if (entry.path().extension() == ".json") {
                files.push_back(entry.path());
            }
            // Tested inside the loop, so listing stops at the 1001st JSON file instead of
            // collecting a huge folder first. The same limit serves the characters folder.
            if (files.size() > ContentLimits::kMaxLevels) {
                throw ContentError(dir.string() + ": too many files (at most " +
                                   std::to_string(ContentLimits::kMaxLevels) + ")");
            }
        }
    } catch (const fs::filesystem_error& failure) {
        throw ContentError(dir.string() + ": cannot list the folder: " + failure.code().message());
    }
    if (error) {
        throw ContentError(dir.string() + ": cannot list the folder: " + error.message());
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

// Checks the settings by themselves and needs no other content, which lets LoadContent read them
// first.
std::shared_ptr<const GameSettingSO> LoadSettingsFile(const fs::path& file) {
    const nlohmann::json json = ReadContentJson(file);
    ContentObject root(Root(file, json));
    return std::make_shared<const GameSettingSO>(ReadSettings(root));
}

// Applies the same checks as LoadSettingsFile to text already in memory; name takes the place of
// the file in error messages.
std::shared_ptr<const GameSettingSO> ParseSettingsText(const std::string& text,
                                                       const std::string& name) {
    const nlohmann::json json = ParseContentJson(text, name);
    ContentObject root(ContentNode(name, json, ""));
    return std::make_shared<const GameSettingSO>(ReadSettings(root));
}

// The in-memory counterpart of LoadLevelFile. Pass null for characters to check a level whose
// characters are not loaded; their names are then accepted as they stand.
std::shared_ptr<const LevelMaster1SO> ParseLevelText(const std::string& text,
                                                     const std::string& name,
                                                     const CharacterMap* characters) {
    const nlohmann::json json = ParseContentJson(text, name);
    ContentObject root(ContentNode(name, json, ""));
    return std::make_shared<const LevelMaster1SO>(ReadLevel(root, characters));
}

// Every field may be absent: the id becomes 0 and the texts become empty. The picture paths are
// not checked here, because that needs the content folder, which LoadContent knows.
std::shared_ptr<const CharacterSO> LoadCharacterFile(const fs::path& file) {
    const nlohmann::json json = ReadContentJson(file);
    ContentObject o(Root(file, json));
    CharacterSOFields f;
    f.id = o.Int("id", 0);
    f.uiObjectTemplate = Text(o, "uiObjectTemplate", "");
    f.shadowObjectTemplate = Text(o, "shadowObjectTemplate", "");
    f.art = Text(o, "art", "");
    f.winArt = Text(o, "winArt", "");
    f.skeleton = Text(o, "skeleton", "");
    o.Finish();
    return std::make_shared<const CharacterSO>(std::move(f));
}

// With a map, every character the level names must already be in it, so the characters have to be
// loaded beforehand.
std::shared_ptr<const LevelMaster1SO> LoadLevelFile(const fs::path& file,
                                                    const CharacterMap* characters) {
    const nlohmann::json json = ReadContentJson(file);
    ContentObject root(Root(file, json));
    return std::make_shared<const LevelMaster1SO>(ReadLevel(root, characters));
}

// The order of the rows is kept as authored. A row may leave out both fields and then gives 0
// keys.
std::shared_ptr<const DailyRewardMasterSO> LoadDailyRewardFile(const fs::path& file) {
    const nlohmann::json json = ReadContentJson(file);
    ContentObject root(Root(file, json));
    const ContentNode rows = root.Require("rewards");
    std::vector<RewardEntity> rewards;
    for (const ContentNode& row : ElementsUpTo(rows, ContentLimits::kMaxRewardDays)) {
        ContentObject o(row);
        RewardEntity reward;
        reward.type = o.Enum("type", RewardType::Key);
        reward.rewardNum = AtLeast(o, "rewardNum", 0, 0);
        o.Finish();
        rewards.push_back(reward);
    }
    root.Finish();
    // The daily reward refuses a shorter table at every scene start; say so once, here.
    if (rewards.size() < 7) {
        // Counted after all the rows have been read, so a faulty row is reported before a table
        // that is too short.
        rows.Fail("needs at least 7 days, has " + std::to_string(rewards.size()));
    }
    return std::make_shared<const DailyRewardMasterSO>(std::move(rewards));
}

// Reads the parts in the order in which they depend on each other: characters before the levels
// that name them, and all levels before the links and the list that refer to their ids. The first
// problem throws, so a caller gets either the complete content or none of it.
GameContent LoadContent(const fs::path& contentDir) {
    GameContent content;
    content.contentDir = contentDir;
    content.settings = LoadSettingsFile(contentDir / "settings.json");

    for (const fs::path& file : JsonFilesIn(contentDir / "characters")) {
        auto look = LoadCharacterFile(file);
        CheckContentPath(contentDir, file, "art", look->Art());
        CheckContentPath(contentDir, file, "winArt", look->WinArt());
        // The key is the file name without its extension: "wolf.json" is stored as "wolf", which
        // is what a level writes in characterSO. Renaming a character file therefore breaks the
        // levels that use it.
        content.characters.emplace(file.stem().string(), std::move(look));
    }

    // Remembers which file each id came from, only so that the messages below can name the files;
    // it is filled in step with content.levels.
    std::map<int32_t, fs::path> levelFiles;
    for (const fs::path& file : JsonFilesIn(contentDir / "levels")) {
        auto level = LoadLevelFile(file, &content.characters);
        CheckContentPath(contentDir, file, "lvPreview", level->LvPreview());
        CheckContentPath(contentDir, file, "hintObject.hintSprite", level->HintObject().hintSprite);
        const int32_t id = level->LevelId();
        // Checked before either map is filled, because emplace would silently keep the first level
        // and drop the second. Files come in sorted order, so the later name is reported as the
        // duplicate and the earlier one as the owner of the id.
        if (const auto it = levelFiles.find(id); it != levelFiles.end()) {
            throw ContentError(file.string() + ": levelId: " + std::to_string(id) +
                               " is already the id of " + it->second.string());
        }
        levelFiles.emplace(id, file);
        content.levels.emplace(id, std::move(level));
    }
    // Needs a pass of its own after all files are read, since a level may lead to one whose file
    // sorts later. A next id of 0 or less names no level and is skipped.
    for (const auto& [id, level] : content.levels) {
        const int32_t next = level->NextLevelId();
        if (next > 0 && content.levels.find(next) == content.levels.end()) {
            throw ContentError(levelFiles.at(id).string() + ": nextLevelId: no level has id " +
                               std::to_string(next));
        }
    }

    const fs::path listFile = contentDir / "level_list.json";
    const nlohmann::json listJson = ReadContentJson(listFile);
    ContentObject list(Root(listFile, listJson));
    const ContentNode entries = list.Require("listLevelData");
    // Only detects repeats; the order of the list itself is kept in content.levelList.
    std::set<int32_t> listed;
    for (const ContentNode& entry : ElementsUpTo(entries, ContentLimits::kMaxLevels)) {
        const int32_t id = entry.AsInt();
        // The check runs one way: each listed id needs a level, but a level that is not listed is
        // still loaded and can be reached through nextLevelId.
        if (content.levels.find(id) == content.levels.end()) {
            entry.Fail("no level has id " + std::to_string(id));
        }
        // insert reports false when the id is already in the set, so for 1, 2, 1 the third entry
        // is the one refused.
        if (!listed.insert(id).second) {
            entry.Fail("level " + std::to_string(id) + " is listed twice");
        }
        content.levelList.push_back(id);
    }
    list.Finish();
    if (content.levelList.empty()) {
        entries.Fail("the level list is empty");
    }

    content.dailyReward = LoadDailyRewardFile(contentDir / "daily_reward.json");
    return content;
}

}  // namespace Orlek::Tessaly
