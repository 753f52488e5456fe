#pragma once
// The achievement bookkeeping: the achievement table as chains of rows (a chain is
// the rows sharing the first six characters of their id; its base id is its first
// row's id), the status of each chain from the player's records, the chains whose
// reward waits per tab, and the kill counts the relic bookkeeping uses.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct AchieveDB;
struct MonKilled;
namespace GameType {
enum class E_MonType : std::int32_t;
}

/// Status of an achievement row.
enum class E_AchieveStatus : std::int32_t { ING = 0, CLEAR = 1, DONE = 2 };

class MgrAchieve {
public:
    static MgrAchieve& Instance() {
        auto& slot = Slot();
        if (!slot) slot = std::make_unique<MgrAchieve>();
        return *slot;
    }
    static void ResetInstance() { Slot().reset(); }

    /// Marks the bookkeeping initialised (a second call does nothing).
    void Init() { bInit = true; }
    bool bInit = false;

    /// Base ids of the listed chains, in table order.
    std::vector<std::string> baseAidList;
    /// The last row of each chain (by numbering), by base id.
    std::map<std::string, const AchieveDB*, std::less<>> baseMaxDBDic;

    /// Rebuilds the base ids and last rows, then gives every chain without a record a
    /// default one (level 1, status 0, goal 0).
    void InitServerAchieveDic();

    /// The first seven characters of a row id followed by "0001".
    [[nodiscard]] static std::string GetBaseID(std::string_view id);
    /// The row number of a row id (the digits after "_"); 0 when it has none.
    [[nodiscard]] static std::int32_t GetRowNumber(std::string_view id);
    /// ING below the chain's progress, else CLEAR when the record's level is the row's
    /// number, else DONE.
    [[nodiscard]] E_AchieveStatus GetStatus(const AchieveDB& row) const;
    /// The row a chain stands at: from its first row, past every DONE row whose next
    /// row exists.
    [[nodiscard]] const AchieveDB& GetCurrentDB(const AchieveDB& first) const;
    /// Listed chains of the tab (-1: any tab) whose current row is CLEAR.
    [[nodiscard]] std::int32_t GetClearCount(std::int32_t tab) const;
    /// The chain's progress has reached the target of its last row.
    [[nodiscard]] bool IsMaxTargetCount(std::string_view baseId) const;
    /// Entries of the kill list with that unit id.
    [[nodiscard]] static std::int64_t GetMonIndexCount(const std::vector<MonKilled>& kills, std::string_view id);
    /// Entries of the kill list of that kind.
    [[nodiscard]] static std::int64_t GetMonTypeCount(const std::vector<MonKilled>& kills,
                                                      GameType::E_MonType type);

private:
    static std::unique_ptr<MgrAchieve>& Slot() {
        static std::unique_ptr<MgrAchieve> instance;
        return instance;
    }
};
