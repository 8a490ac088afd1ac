// Saving and restoring CVODE run state.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include <nvector/nvector_serial.h>
#include <sundials/sundials_context.h>

#include <ZEP_Exception.h>

#include <VELOX_CVBTridiag.h>
#include <VELOX_CVodeSerialization.h>
#include <VELOX_IntegratorSundialsCVODE.h>
#include <VELOX_LESBTridiag.h>
#include <VELOX_LESDense.h>

#include "common/HeatConductionModel.h"

using namespace VELOX;

// A restored run continues to the same result as the uninterrupted one.
TEST(CVodeSerialization, RoundTripContinuesIntegration) {
	const unsigned int n = 20;
	const double tOut = 2 * 86400.0;
	HeatConductionModel model(n, 3 * 86400.0);
	// Ten blocks of two equations cover the 20 unknowns, so this layout has to change together
	// with n.
	LESBTridiag les(n / 2, 2);
	IntegratorSundialsCVODE integ;
	integ.m_relTol = 1e-7;
	integ.m_absTol = 1e-7;
	integ.init(&model, 0, model.y0(), &les, nullptr, nullptr);
	for (int i = 0; i < 30; ++i)
		ASSERT_EQ(integ.step(), 1);
	const double tSaved = integ.t();
	ASSERT_LT(tSaved, tOut);

	const std::size_t size = integ.serializationSize();
	// The total is the 20-byte core record, one 8-byte double per unknown and 24 further bytes: 20
	// + 160 + 24 = 204 for n = 20.
	EXPECT_EQ(size, 20 + 8u * n + 24);
	std::vector<char> buf(size);
	void * p = buf.data();
	integ.serialize(p);
	// serialize moves p forward as it writes, so its distance from the buffer start shows that
	// exactly the announced number of bytes was used.
	EXPECT_EQ(static_cast<char *>(p) - buf.data(), static_cast<std::ptrdiff_t>(size));
	EXPECT_EQ(les.serializationSize(), 0u);

	while (integ.t() < tOut)
		ASSERT_EQ(integ.step(), 1);
	// yOut returns a pointer, so the reference result is copied before the integrator is restored
	// and stepped again.
	const std::vector<double> yA(integ.yOut(tOut), integ.yOut(tOut) + n);
	const unsigned int stepsA = integ.stats(IntegratorSundialsCVODE::STAT_NUM_STEPS);

	p = buf.data();
	integ.deserialize(p);
	EXPECT_EQ(static_cast<char *>(p) - buf.data(), static_cast<std::ptrdiff_t>(size));
	EXPECT_EQ(integ.t(), tSaved);
	// counters keep counting across the restore
	EXPECT_EQ(integ.stats(IntegratorSundialsCVODE::STAT_NUM_STEPS), stepsA);
	while (integ.t() < tOut)
		ASSERT_EQ(integ.step(), 1);
	const double * yB = integ.yOut(tOut);
	// The tolerance mixes absolute and relative parts: at a value of 20 it allows a difference of
	// 0.021. The steps after a restore need not repeat the earlier ones, so equality to the last
	// bit is not asked for.
	for (unsigned int i = 0; i < n; ++i)
		EXPECT_NEAR(yB[i], yA[i], 1e-3 * (1 + std::fabs(yA[i]))) << i;
}


TEST(CVodeSerialization, CoreRecordHeaderChecks) {
	HeatConductionModel model(6, 86400.0);
	LESDense dense;
	IntegratorSundialsCVODE integ;
	integ.init(&model, 0, model.y0(), &dense, nullptr, nullptr);
	ASSERT_EQ(integ.step(), 1);
	void * mem = integ.cvodeMem();
	const long int size = CVodeSerializationSize(mem);
	EXPECT_EQ(size, 20);
	std::vector<char> buf(static_cast<std::size_t>(size));
	void * p = buf.data();
	EXPECT_EQ(CVodeSerialize(mem, &p), size);
	EXPECT_EQ(static_cast<char *>(p) - buf.data(), size);

	std::vector<char> bad(buf);
	// The first four bytes hold the magic number and the next four the version. A mismatch in the
	// first gives -1, in the second -2, and both leave p just past these 8 bytes.
	const std::uint32_t wrongMagic = 0x464d4932;
	std::memcpy(bad.data(), &wrongMagic, 4);
	p = bad.data();
	EXPECT_EQ(CVodeDeserialize(mem, &p), -1);
	EXPECT_EQ(static_cast<char *>(p) - bad.data(), 8);
	bad = buf;
	const std::uint32_t wrongVersion = 3;
	std::memcpy(bad.data() + 4, &wrongVersion, 4);
	p = bad.data();
	EXPECT_EQ(CVodeDeserialize(mem, &p), -2);
	EXPECT_EQ(static_cast<char *>(p) - bad.data(), 8);
	p = buf.data();
	int order = -1;
	double step = -1;
	// No step has been taken since the record was written, so the order and step size read from it
	// must match what CVODE itself reports.
	EXPECT_EQ(CVodeDeserializeRecord(mem, &p, &order, &step), size);
	long int q = 0;
	double h = 0;
	int qi = 0;
	CVodeGetLastOrder(mem, &qi);
	CVodeGetLastStep(mem, &h);
	q = qi;
	EXPECT_EQ(order, q);
	EXPECT_EQ(step, h);

	// a damaged buffer makes the integrator refuse it
	bad = std::vector<char>(integ.serializationSize());
	p = bad.data();
	integ.serialize(p);
	std::memcpy(bad.data(), &wrongMagic, 4);
	p = bad.data();
	EXPECT_THROW(integ.deserialize(p), ZEP::Exception);

	// the direct modules add nothing: CVODE renews its Newton matrix after a restore
	EXPECT_EQ(dense.serializationSize(), 0u);
	p = buf.data();
	dense.serialize(p);
	EXPECT_EQ(p, static_cast<void *>(buf.data()));
	EXPECT_EQ(CVSpilsSerializationSize(mem), 0);
}


TEST(CVodeSerialization, VectorAndMatrixRecords) {
	SUNContext ctx = nullptr;
	ASSERT_EQ(SUNContext_Create(nullptr, &ctx), 0);
	N_Vector v = N_VNew_Serial(5, ctx);
	N_Vector w = N_VNew_Serial(5, ctx);
	N_Vector shorter = N_VNew_Serial(4, ctx);
	for (int i = 0; i < 5; ++i)
		NV_Ith_S(v, i) = 1.5 * i;
	std::vector<char> buf(8 + 8 * 5);
	void * p = buf.data();
	SerializeNVector(&p, v);
	EXPECT_EQ(static_cast<char *>(p) - buf.data(), 48);
	p = buf.data();
	// Five stored values do not fit a vector of length four. The failed call leaves p at the
	// start, so the next call can read the same record without a reset.
	EXPECT_EQ(DeSerializeNVector(&p, shorter), -1);	// nothing written past the shorter vector
	EXPECT_EQ(p, static_cast<void *>(buf.data()));
	EXPECT_EQ(DeSerializeNVector(&p, w), 0);
	EXPECT_EQ(static_cast<char *>(p) - buf.data(), 48);
	for (int i = 0; i < 5; ++i)
		EXPECT_EQ(NV_Ith_S(w, i), 1.5 * i);

	SUNDlsMat a = NewBTridiagMat(4, 2);
	SUNDlsMat b = NewBTridiagMat(4, 2);
	// Distinct values make a shifted or swapped entry visible in the byte comparison below.
	for (sunindextype i = 0; i < a->ldata; ++i)
		a->data[i] = 0.25 * i;
	// Four block rows with three blocks of 2 x 2 values make 4 * 3 * 4 = 48 doubles, which with
	// the 8 leading bytes gives 392.
	EXPECT_EQ(SerializeDlsMatSize(a), 8 + 8 * 48);
	std::vector<char> mbuf(static_cast<std::size_t>(SerializeDlsMatSize(a)));
	p = mbuf.data();
	SerializeDlsMat(&p, a);
	EXPECT_EQ(static_cast<char *>(p) - mbuf.data(), SerializeDlsMatSize(a));
	p = mbuf.data();
	DeSerializeDlsMat(&p, b);
	EXPECT_EQ(static_cast<char *>(p) - mbuf.data(), SerializeDlsMatSize(a));
	EXPECT_EQ(std::memcmp(a->data, b->data, 48 * sizeof(double)), 0);
	VELOX_DestroyMat(a);
	VELOX_DestroyMat(b);
	// The vectors refer to the context they were created with, so they are destroyed before it is
	// freed.
	N_VDestroy(v);
	N_VDestroy(w);
	N_VDestroy(shorter);
	SUNContext_Free(&ctx);
}
