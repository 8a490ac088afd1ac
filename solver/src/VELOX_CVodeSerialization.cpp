/*
 * Stores and reloads CVODE restart data, vectors and matrix values as raw bytes at a caller-held
 * cursor. The core record passes through one routine that sizes, writes or reads depending on a
 * mode, so the three cannot drift apart. Vectors and matrices carry their length in front of the
 * values. Buffer sizes are not checked here: the caller must provide enough room, and must read
 * items back in the order in which they were written.
 */
#include "VELOX_CVodeSerialization.h"

#include <cstdint>
#include <cstring>

#include <cvode/cvode.h>
#include <nvector/nvector_serial.h>

namespace {

const std::uint32_t CORE_MAGIC = 0x464d4933;
// Must change with the field layout, since a reader accepts exactly this number.
const std::uint32_t CORE_VERSION = 2;

enum Mode {
	MODE_WRITE = 0,
	MODE_READ = 1,
	MODE_SIZE = 2
};

// One walk over the fields for all three modes, so size, write and read agree.
template <typename T>
void field(int mode, char * & p, long int & count, T & v) {
	// In size mode p is null: nothing is copied and only count grows.
	if (mode == MODE_WRITE)
		std::memcpy(p, &v, sizeof(T));
	else if (mode == MODE_READ)
		std::memcpy(&v, p, sizeof(T));
	if (p != nullptr)
		p += sizeof(T);
	count += static_cast<long int>(sizeof(T));
}

// The fields take 4 + 4 + 4 + 8 = 20 bytes. Writing without CVODE memory still yields a full
// record, with order and step zero.
long int CVodeSerializationPrivate(int mode, void * cvode_mem, void ** cursor, int * lastOrder, double * lastStep) {
	char * p = (mode == MODE_SIZE || cursor == nullptr) ? nullptr : static_cast<char *>(*cursor);
	long int count = 0;
	std::uint32_t magic = CORE_MAGIC, version = CORE_VERSION;
	std::int32_t order = 0;
	double step = 0;
	if (mode == MODE_WRITE && cvode_mem != nullptr) {
		int q = 0;
		CVodeGetLastOrder(cvode_mem, &q);
		CVodeGetLastStep(cvode_mem, &step);
		order = q;
	}
	field(mode, p, count, magic);
	field(mode, p, count, version);
	// Checked before order and step are read, so a rejected record changes neither the outputs nor
	// CVODE.
	if (mode == MODE_READ) {
		if (magic != CORE_MAGIC) {
			*cursor = p;
			return -1;
		}
		if (version != CORE_VERSION) {
			*cursor = p;
			return -2;
		}
	}
	field(mode, p, count, order);
	field(mode, p, count, step);
	// Only a positive step is handed to CVODE; a record with step 0 leaves its initial step
	// setting alone.
	if (mode == MODE_READ) {
		if (lastOrder != nullptr)
			*lastOrder = order;
		if (lastStep != nullptr)
			*lastStep = step;
		// CVODE's history is gone: the restart begins with the last step size
		if (cvode_mem != nullptr && step > 0)
			CVodeSetInitStep(cvode_mem, step);
	}
	if (p != nullptr)
		*cursor = p;
	return count;
}

} // namespace


extern "C" {

long int CVodeSerializationSize(void * cvode_mem) {
	return CVodeSerializationPrivate(MODE_SIZE, cvode_mem, nullptr, nullptr, nullptr);
}

long int CVodeSerialize(void * cvode_mem, void ** cursor) {
	return CVodeSerializationPrivate(MODE_WRITE, cvode_mem, cursor, nullptr, nullptr);
}

long int CVodeDeserialize(void * cvode_mem, void ** cursor) {
	return CVodeSerializationPrivate(MODE_READ, cvode_mem, cursor, nullptr, nullptr);
}

long int CVodeDeserializeRecord(void * cvode_mem, void ** cursor, int * lastOrder, double * lastStep) {
	return CVodeSerializationPrivate(MODE_READ, cvode_mem, cursor, lastOrder, lastStep);
}

// The module states (saved Jacobian, factors, counters) are rebuilt by CVODE
// after the re-initialisation of a restore, so nothing is stored for them.
long int CVDlsSerializationSize(void *) { return 0; }
long int CVDlsSerialize(void *, void **) { return 0; }
long int CVDlsDeserialize(void *, void **) { return 0; }

long int CVSpilsSerializationSize(void *) { return 0; }
long int CVSpilsSerialize(void *, void **) { return 0; }
long int CVSpilsDeserialize(void *, void **) { return 0; }


// Writes 8 + 8*len bytes, so 32 for a vector of three values; an empty vector leaves just its
// length.
void SerializeNVector(void ** cursor, N_Vector v) {
	char * p = static_cast<char *>(*cursor);
	const std::int64_t len = N_VGetLength(v);
	std::memcpy(p, &len, 8);
	p += 8;
	if (len > 0)
		std::memcpy(p, N_VGetArrayPointer(v), static_cast<std::size_t>(len) * sizeof(double));
	*cursor = p + len * static_cast<std::int64_t>(sizeof(double));
}


int DeSerializeNVector(void ** cursor, N_Vector v) {
	char * p = static_cast<char *>(*cursor);
	std::int64_t len = 0;
	std::memcpy(&len, p, 8);
	// Compared before the cursor is stored back, so the caller can still read the same position
	// after a mismatch.
	if (len != N_VGetLength(v))
		return -1;
	p += 8;
	if (len > 0)
		std::memcpy(N_VGetArrayPointer(v), p, static_cast<std::size_t>(len) * sizeof(double));
	*cursor = p + len * static_cast<std::int64_t>(sizeof(double));
	return 0;
}


// For a block-tridiagonal matrix with N = 4 and m = 2, ldata is 48 and the size 392 bytes.
long int SerializeDlsMatSize(SUNDlsMat A) {
	return 8 + 8 * static_cast<long int>(A->ldata);
}


// Saves the values as one run without kind or dimensions, so the reader must already have a matrix
// of the same layout.
void SerializeDlsMat(void ** cursor, SUNDlsMat A) {
	char * p = static_cast<char *>(*cursor);
	const std::int64_t ldata = A->ldata;
	std::memcpy(p, &ldata, 8);
	p += 8;
	std::memcpy(p, A->data, static_cast<std::size_t>(ldata) * sizeof(realtype));
	*cursor = p + ldata * static_cast<std::int64_t>(sizeof(realtype));
}


// The target must have the ldata of the saved matrix. The count is taken from A, so a different
// size would leave the cursor away from the next item.
void DeSerializeDlsMat(void ** cursor, SUNDlsMat A) {
	char * p = static_cast<char *>(*cursor) + 8;
	std::memcpy(A->data, p, static_cast<std::size_t>(A->ldata) * sizeof(realtype));
	*cursor = p + A->ldata * static_cast<sunindextype>(sizeof(realtype));
}

} // extern "C"
