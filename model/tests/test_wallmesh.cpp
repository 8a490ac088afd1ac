/*
 * Checks how a wall's layers are cut into elements, first through MV::Mesh alone and then through
 * ConstructionSolver::init, which meshes the layers of a construction type one after the other.
 * The mesh tests compare the widths and centres of three grid laws. The wall tests build a Wall,
 * pass it to init with the moisture balance on or off and read the solver's elements and array
 * sizes. MessageCapture takes the place of the shared message handler where warnings matter, and
 * refused input is recognised by the exception it raises.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include <ZEP_Exception.h>
#include <ZEP_MessageHandler.h>
#include <ZEP_MessageHandlerRegistry.h>

#include "MV_ConstructionSolver.h"
#include "MV_ConstructionType.h"
#include "MV_Material.h"
#include "MV_Mesh.h"
#include "MV_RoomConstruction.h"

namespace {

// Registers itself as the handler for its own lifetime. The destructor has to restore the default
// one, since the registry would otherwise keep the address of a dead object.
class MessageCapture : public ZEP::MessageHandler {
public:
	MessageCapture() { ZEP::MessageHandlerRegistry::instance().setMessageHandler(this); }
	~MessageCapture() override { ZEP::MessageHandlerRegistry::instance().setDefaultMsgHandler(); }
	void msg(const std::string & message, ZEP::msg_type_t type, const char *, int verbosity) override {
		if (type == ZEP::MT_WARNING) {
			m_warnings.push_back(message);
			m_warningVerbosity.push_back(verbosity);
		}
	}
	// Entry i here and entry i of m_warningVerbosity belong to the same warning.
	std::vector<std::string>	m_warnings;
	std::vector<int>			m_warningVerbosity;
};

/*! A construction of the given layers, all of material id 1 unless ids are given. */
struct Wall {
	// rc points to the ct of this same object, so a copied Wall would still refer to the
	// original's layers. The solver keeps the addresses of rc and of the map's materials, so a
	// Wall must outlive the use of a solver initialised with it.
	Wall(const std::vector<double> & d, std::vector<unsigned int> ids = {}) {
		if (ids.empty())
			ids.assign(d.size(), 1);
		ct.m_d = d;
		ct.m_materialIds = ids;
		rc.m_constructionType = &ct;
		materials[1] = MV::Material("en:Concrete", 2.1, 2400, 1000);
		materials[2] = MV::Material("en:Insulation", 0.04, 30, 1500);
	}
	MV::ConstructionType					ct;
	MV::RoomConstruction					rc;
	std::map<unsigned int, MV::Material>	materials;
};

// init puts a general message on top of the cause, so the cause has to be searched in the whole
// stack and not in what().
std::string exceptionText(const ZEP::Exception & ex) {
	return ex.msgStack();
}

} // namespace


TEST(MeshTest, RelativeWidthsOfAllLaws) {
	std::vector<double> dx;
	// one element is the whole line, whatever the type
	for (int t : {0, 1, 2, 7}) {
		// 7 is none of the three laws, yet one element works with it because no law is needed; the
		// same type throws below when three elements are asked for.
		MV::Mesh m(static_cast<MV::Mesh::MeshType>(t), 2.0, 1.0);
		m.generate(1, dx);
		ASSERT_EQ(dx.size(), 1u);
		EXPECT_EQ(dx[0], 1.0);
	}
	MV::Mesh bad(static_cast<MV::Mesh::MeshType>(7), 2.0, 1.0);
	try {
		bad.generate(3, dx);
		FAIL() << "no exception";
	}
	catch (std::runtime_error & e) {
		EXPECT_STREQ(e.what(), "Invalid mesh type");
	}
	// Zero elements are refused even for a valid law.
	EXPECT_THROW(MV::Mesh(MV::Mesh::UNIFORM, 0, 1).generate(0, dx), std::runtime_error);

	MV::Mesh(MV::Mesh::UNIFORM, 2.0, 1.0).generate(4, dx);
	ASSERT_EQ(dx.size(), 4u);
	for (double v : dx)
		EXPECT_DOUBLE_EQ(v, 0.25);

	for (MV::Mesh m : {MV::Mesh(MV::Mesh::UNIFORM, 2, 1), MV::Mesh(MV::Mesh::ONE_SIDED, 2, 1),
					   MV::Mesh(MV::Mesh::TWO_SIDED, 2, 1), MV::Mesh(MV::Mesh::TWO_SIDED, 3, 1.7)})
	{
		for (int n : {2, 5, 27, 101}) {
			m.generate(n, dx);
			ASSERT_EQ(dx.size(), std::size_t(n));
			// Relative widths are shares of the line, so they add up to 1 for each law and count.
			EXPECT_NEAR(std::accumulate(dx.begin(), dx.end(), 0.0), 1.0, 1e-12);
			for (double v : dx)
				EXPECT_GT(v, 0);
		}
	}

	// one-sided: finest at the start; two-sided symmetric with b = 1, finest at both ends
	MV::Mesh(MV::Mesh::ONE_SIDED, 2, 1).generate(10, dx);
	for (std::size_t i = 1; i < dx.size(); ++i)
		EXPECT_GT(dx[i], dx[i - 1]);
	MV::Mesh(MV::Mesh::TWO_SIDED, 2, 1).generate(11, dx);
	// Element i is compared with its mirror image: of 11 elements, 0 pairs with 10, and 5 is the
	// middle one, which pairs with itself.
	for (std::size_t i = 0; i < dx.size(); ++i)
		EXPECT_NEAR(dx[i], dx[dx.size() - 1 - i], 1e-15);
	EXPECT_LT(dx[0], dx[5]);
}


// Swapping the end points must not give negative widths or falling centres: the grid from 0.3 to
// 0.1 is returned in ascending order, as the one from 0.1 to 0.3 is. Only the side where a
// one-sided law starts differs.
TEST(MeshTest, AbsoluteGridAscendsForDescendingEndPoints) {
	std::vector<double> dxA, xA, dxD, xD;
	for (MV::Mesh::MeshType t : {MV::Mesh::UNIFORM, MV::Mesh::TWO_SIDED, MV::Mesh::ONE_SIDED}) {
		const MV::Mesh m(t, 2.0, 1.0);
		m.generate(7, 0.1, 0.3, dxA, xA);
		m.generate(7, 0.3, 0.1, dxD, xD);
		ASSERT_EQ(xD.size(), 7u);
		for (std::size_t i = 0; i < 7; ++i) {
			EXPECT_GT(dxD[i], 0);
			if (i > 0) {
				EXPECT_GT(xD[i], xD[i - 1]);
			}
		}
		EXPECT_NEAR(std::accumulate(dxD.begin(), dxD.end(), 0.0), 0.2, 1e-14);
		if (t == MV::Mesh::ONE_SIDED) {
			// the law starts at x1 = 0.3: the finest element is the last one
			EXPECT_LT(dxD[6], dxD[0]);
			EXPECT_LT(dxA[0], dxA[6]);
		}
		else {
			for (std::size_t i = 0; i < 7; ++i) {
				EXPECT_NEAR(dxD[i], dxA[i], 1e-14);
				EXPECT_NEAR(xD[i], xA[i], 1e-14);
			}
		}
		// centres lie in the middle of their elements
		EXPECT_NEAR(xA[0], 0.1 + dxA[0] / 2, 1e-15);
	}
}


TEST(MeshTest, StretchSolvesForEndWidths) {
	EXPECT_NEAR(MV::f(1.0, 0.0), std::sinh(1.0), 1e-15);
	const int n = 20;
	const double s = 0.02;
	const double delta = MV::Mesh::stretch(n, s, s);
	// 20 elements of width 0.02 would cover only 0.4 of the unit line, which gives 1 / 0.4 = 2.5
	// as second argument. The result counts as solved when f is nearly zero there; the bounds
	// below keep out the ends of the range 1e-6 to 10.
	EXPECT_LT(std::fabs(MV::f(delta, 1.0 / (n * s))), 1e-4);
	EXPECT_GT(delta, 1e-6);
	EXPECT_LT(delta, 10.0);
}


TEST(WallMeshTest, ElementCountsPerLayerWidth) {
	struct Case { double width; unsigned int elements; double firstDx; };
	// A firstDx of -1 means that the first width is not compared. The count grows with the width
	// until it stays at 101, as 0.5 m and 1.5 m show.
	const Case cases[] = {
		{0.001, 3, -1},
		{0.01, 4, 1.97e-3},
		{0.05, 14, 2.19e-3},
		{0.1, 27, 2.16e-3},
		{0.2, 52, -1},
		{0.3, 77, -1},
		{0.5, 101, 2.77e-3},
		{1.5, 101, -1}
	};
	for (const Case & c : cases) {
		MessageCapture cap;
		Wall w({c.width});
		MV::ConstructionSolver s;
		s.init(false, w.rc, w.materials);
		EXPECT_EQ(s.m_n, c.elements) << "width " << c.width;
		ASSERT_EQ(s.m_elements.size(), c.elements);
		EXPECT_DOUBLE_EQ(s.m_thickness, c.width);
		if (c.firstDx > 0) {
			EXPECT_NEAR(s.m_elements[0].dx, c.firstDx, 0.006e-3) << "width " << c.width;
		}
		// At 101 elements the count no longer grows, so the first element may be wider than 2.2
		// mm: 2.77 mm for the 0.5 m layer.
		if (c.elements < 101) {
			EXPECT_LE(s.m_elements[0].dx, 0.0022);
		}
		EXPECT_EQ(s.m_T.size(), c.elements);
		// Fluxes belong to the faces, both surfaces included, so there is one more of them than
		// there are elements; temperature, vapour pressure and humidity belong to the elements.
		EXPECT_EQ(s.m_q.size(), c.elements + 1);
		EXPECT_EQ(s.m_g.size(), c.elements + 1);
		EXPECT_EQ(s.m_pv.size(), c.elements);
		EXPECT_EQ(s.m_phi.size(), c.elements);
	}
}


TEST(WallMeshTest, SingleLayerGeometry) {
	Wall w({0.1});
	MV::ConstructionSolver s;
	s.init(false, w.rc, w.materials);
	ASSERT_EQ(s.m_n, 27u);
	// The centre lies half a first width inside: 2.16 mm / 2 = 1.08 mm, and by symmetry 100 - 1.08
	// = 98.92 mm at the other end.
	EXPECT_NEAR(s.m_elements.front().x, 1.08e-3, 0.01e-3);
	EXPECT_NEAR(s.m_elements.back().x, 98.92e-3, 0.01e-3);
	EXPECT_EQ(s.m_elements.front().material, &w.materials[1]);
	const double dx0 = s.m_elements[0].dx, dx1 = s.m_elements[1].dx;
	// The factor extends the line through the first two centres to the surface: the distance dx0 /
	// 2 to the surface over the distance (dx0 + dx1) / 2 between the centres.
	EXPECT_DOUBLE_EQ(s.m_outsideSurfaceFactor, dx0 / (dx0 + dx1));
	EXPECT_DOUBLE_EQ(s.m_roomSurfaceFactor, s.m_elements[26].dx / (s.m_elements[25].dx + s.m_elements[26].dx));
	EXPECT_EQ(s.m_construction, &w.rc);
}


TEST(WallMeshTest, TwoLayersNumberElementsContinuously) {
	Wall w({0.1, 0.1}, {1, 2});
	MV::ConstructionSolver s;
	s.init(false, w.rc, w.materials);
	ASSERT_EQ(s.m_n, 54u);
	for (unsigned int i = 0; i < 54; ++i) {
		EXPECT_EQ(s.m_elements[i].index, i);
		// The solver refers to the caller's materials by address and holds no copies of its own.
		EXPECT_EQ(s.m_elements[i].material, &w.materials[i < 27 ? 1 : 2]);
	}
	// Element 26 ends the first layer and 27 starts the second, so their centres lie on either
	// side of the interface at 0.1 m. The second layer is refined at its own start: its first
	// centre is expected within 2 mm of the interface.
	EXPECT_LT(s.m_elements[26].x, 0.1);
	EXPECT_GT(s.m_elements[27].x, 0.1);
	EXPECT_LT(s.m_elements[27].x, 0.102);
	EXPECT_DOUBLE_EQ(s.m_thickness, 0.2);
	double sum = 0;
	for (const MV::Element & e : s.m_elements)
		sum += e.dx;
	EXPECT_NEAR(sum, 0.2, 1e-14);
}


TEST(WallMeshTest, SuspiciousWidthsWarnButMesh) {
	MessageCapture cap;
	Wall w({0.0005, 1.5});
	MV::ConstructionSolver s;
	s.init(false, w.rc, w.materials);
	ASSERT_EQ(cap.m_warnings.size(), 2u);
	EXPECT_EQ(cap.m_warnings[0], "Layer #1 has a width of 0.0005 m, which may be an input error.");
	EXPECT_EQ(cap.m_warnings[1], "Layer #2 has a width of 1.5 m, which may be an input error.");
	EXPECT_EQ(cap.m_warningVerbosity[0], -1);
	// Both odd widths are still meshed: the 0.5 mm layer gets 3 elements, the 1.5 m layer 101.
	EXPECT_EQ(s.m_n, 3u + 101u);
}


TEST(WallMeshTest, UnusableConstructionsAreRejected) {
	struct Case { const char * what; std::vector<double> d; std::vector<unsigned int> ids; const char * message; };
	// The NaN message is compared only up to the number, so that the test does not depend on how
	// NaN is printed.
	const Case cases[] = {
		{"unknown material", {0.1, 0.05}, {1, 77}, "Material with Id '77' not defined."},
		{"no layers", {}, {}, "Construction type has no layers."},
		{"id count differs", {0.1, 0.05}, {1}, "Construction type has 2 layer widths but 1 layer materials."},
		{"zero width", {0.1, 0.0}, {1, 1}, "Layer #2 has an invalid width of 0 m."},
		{"negative width", {-0.1}, {1}, "Layer #1 has an invalid width of -0.1 m."},
		{"NaN width", {std::nan("")}, {1}, "Layer #1 has an invalid width"}
	};
	for (const Case & c : cases) {
		Wall w({});
		// Layers and ids are set directly because the constructor would fill in ids where none are
		// given.
		w.ct.m_d = c.d;
		w.ct.m_materialIds = c.ids;
		MV::ConstructionSolver s;
		try {
			s.init(false, w.rc, w.materials);
			ADD_FAILURE() << c.what << ": no exception";
		}
		catch (ZEP::Exception & ex) {
			const std::string text = exceptionText(ex);
			EXPECT_NE(text.find(c.message), std::string::npos) << c.what << ": " << text;
			EXPECT_STREQ(ex.what(), "Error during mesh generation.") << c.what;
			EXPECT_STREQ(ex.location(), "[ConstructionSolver::init]");
		}
	}

	// a construction without construction type
	MV::RoomConstruction rc;
	std::map<unsigned int, MV::Material> materials;
	MV::ConstructionSolver s;
	EXPECT_THROW(s.init(false, rc, materials), ZEP::Exception);
}


TEST(WallMeshTest, MoistureNeedsSorptionData) {
	Wall w({0.05, 0.1}, {1, 2});
	w.materials[1].init({0, 0.5, 1}, {0, 20, 150});
	MV::ConstructionSolver ok;
	// Only material 1 has sorption data at this point, so the refusal must come from the second
	// layer. That init throws is checked here; the block below runs it again just to read the
	// message and would pass silently without an exception.
	EXPECT_THROW(ok.init(true, w.rc, w.materials), ZEP::Exception);
	try {
		MV::ConstructionSolver s;
		s.init(true, w.rc, w.materials);
	}
	catch (ZEP::Exception & ex) {
		EXPECT_STREQ(ex.what(), "The material 'Insulation' has no moisture storage: its moisture content at 80 % "
					 "relative humidity (w80) and at saturation (wsat) are missing, and the moisture balance needs "
					 "both. Use a material that has them in this construction type, such as a copy of a built-in "
					 "material, or switch the moisture balance off.");
		// A single message means that this refusal arrives as it is, without the general mesh
		// message on top.
		EXPECT_EQ(ex.messages().size(), 1u);
	}
	w.materials[2].init({0, 0.5, 1}, {0, 1, 5});
	MV::ConstructionSolver s;
	EXPECT_NO_THROW(s.init(true, w.rc, w.materials));
	// without moisture the sorption data is not needed
	Wall dry({0.05});
	MV::ConstructionSolver d;
	EXPECT_NO_THROW(d.init(false, dry.rc, dry.materials));
}
