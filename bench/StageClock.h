/*
 * Wraps each listed stage in a function that calls the given one and adds the elapsed time to a
 * total under the stage's name. The wrappers sit in the clock's own Kernels, but the given stages
 * and the totals are static, so constructing another clock resets the totals and redirects earlier
 * wrappers.
 */
#pragma once

#include <chrono>
#include <map>
#include <string>

#include "imaging/skin/Kernels.h"

namespace bench {

// Stages that do what the given ones do, and add up the time that each takes. For one worker thread, and
// one clock at a time: the stages are bare function pointers.
class CStageClock {
public:
    explicit CStageClock(const vx::Kernels& stages) {
        using K = vx::Kernels;
        s_stages = stages;
        s_seconds.clear();
        Time<&K::buildSkinMask>("skin mask");
        Time<&K::convertToYCbCr>("conversion");
        Time<&K::reduceToCoarser>("pyramid");
        Time<&K::markEdgeCandidates>("edges: marking");
        Time<&K::confirmEdges>("edges: confirming");
        Time<&K::removeSmallPatches>("edges: small patches");
        Time<&K::buildDirectionMap>("directions: finding");
        Time<&K::voteOnDirections>("directions: voting");
        Time<&K::smoothLuma>("averaging luma");
        Time<&K::smoothChroma>("averaging chroma");
        Time<&K::upsampleFromCoarser>("merging levels");
        Time<&K::blendWithMask>("mask blend");
        Time<&K::sharpen>("sharpening");
        Time<&K::blurPlane>("softening");
        Time<&K::blurMask>("mask blurs");
        Time<&K::writeOutput>("output");
        Time<&K::applyColorTone>("tone");
    }

    const vx::Kernels& GetKernels() const { return m_timed; }
    const std::map<std::string, double>& GetSeconds() const { return s_seconds; }

private:
    template <auto kStage>
    void Time(const char* name) {
        // One pointer for each stage, as each kStage instantiates its own Time, and static so that
        // the lambda needs no capture. Later insertions leave map entries in place, but clear()
        // does not, so every construction sets it again.
        static double* total;
        // Creates the entry at 0, so a stage that never runs is still listed.
        total = &s_seconds[name];
        Replace(m_timed.*kStage, [](auto&&... arguments) {
            const auto start = std::chrono::steady_clock::now();
            (s_stages.*kStage)(arguments...);
            *total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        });
    }

    // Deduces the parameter list from the stage's pointer. Body() makes the lambda anew inside the
    // wrapper, which works only while it captures nothing.
    template <typename Body, typename... Arguments>
    static void Replace(void (*&stage)(Arguments...), Body) {
        stage = [](Arguments... arguments) { Body()(arguments...); };
    }

    static inline vx::Kernels s_stages;
    static inline std::map<std::string, double> s_seconds;
    vx::Kernels m_timed;
};

}  // namespace bench
