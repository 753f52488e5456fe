#pragma once
// The stage clear flow the monster camp hands its accepted clear reports to.

/// What the stage manager does with an accepted clear report: the stage clear flow.
/// The monster camp hands every clear reply on through it; the stage manager is one.
class StageClearFlow {
public:
    virtual ~StageClearFlow() = default;
    /// The stage is cleared: the clear popup and then the next stage.
    virtual void ClearGame() {}

protected:
    StageClearFlow() = default;
    StageClearFlow(const StageClearFlow&) = default;
    StageClearFlow& operator=(const StageClearFlow&) = default;
};
