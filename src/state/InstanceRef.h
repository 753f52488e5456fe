#pragma once
// Handles on a process-wide instance that resolve it on every use, so a holder sees the instance
// a test reset put in its place and keeps nothing that could dangle: a component copied from a
// template kept across resets holds no stale pointer. Light: the instance's class is only
// declared.

template <class T, T& (*Get)()>
struct InstanceRef {
    T* operator->() const { return &Get(); }
    T& operator*() const { return Get(); }
    operator T&() const { return Get(); }
};

class PersistData;

/// The current player state (PersistData::GetInstance).
PersistData& CurrentPersistData();

/// The player state, for a component that keeps it as a field.
using PlayerStateRef = InstanceRef<PersistData, &CurrentPersistData>;
