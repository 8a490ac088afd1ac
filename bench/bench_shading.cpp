// Structural shading of one window (overhang and two side fins) for a whole year:
// the work a simulation run does once per window before it starts.

#include <benchmark/benchmark.h>

#include <MV_ClimateLocationData.h>
#include <MV_RoomConstruction.h>
#include <MV_StructuralShading.h>

namespace {

MV::StructuralShading windowWithOverhangAndFins(double orientation) {
	MV::StructuralShading s;
	s.m_windowHeight = 1.5;
	s.m_hasOverhang = true;
	s.m_overhangWidth = 0.8;
	s.m_overhangLength = 3;
	s.m_overhangOffset = 0;
	s.m_overhangDistance = 0.2;
	s.m_hasSideFinA = true;
	s.m_sideFinAWidth = 0.5;
	s.m_sideFinAHeight = 2;
	s.m_sideFinAOffset = 0.2;
	s.m_sideFinADistance = 0.1;
	s.m_hasSideFinB = true;
	s.m_sideFinBWidth = 0.5;
	s.m_sideFinBHeight = 2;
	s.m_sideFinBOffset = 0.2;
	s.m_sideFinBDistance = 0.1;
	MV::RoomConstruction c;
	c.m_type = MV::RoomConstruction::OUTSIDE;
	c.m_windowArea = 3; // 2 m x 1.5 m
	c.m_orientation = orientation;
	c.m_inclination = 90;
	s.initShadingDevice(c);
	return s;
}

void BM_StructuralShadingYear(benchmark::State & state) {
	MV::ClimateLocationData loc;
	loc.m_latitude = 52.38;
	loc.m_longitude = 13.06;
	loc.m_timeZone = 1;
	const MV::StructuralShading prototype = windowWithOverhangAndFins(static_cast<double>(state.range(0)));
	for (auto _ : state) {
		// a fresh copy per run, as the simulation model works on its own copy of the room
		MV::StructuralShading s = prototype;
		s.updateAll(ZEP::Path("/tmp"), &loc);
		benchmark::DoNotOptimize(s.zF(3600.0 * 4000));
	}
}

} // namespace

// orientation: south, west
BENCHMARK(BM_StructuralShadingYear)->Arg(180)->Arg(270)->Unit(benchmark::kMillisecond);
