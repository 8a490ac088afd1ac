#ifndef VELOX_CVodeSerializationH
#define VELOX_CVodeSerializationH

/*! Saving and restoring CVODE run state in memory buffers (byte cursor
	convention: write or read at *cursor and advance it; native byte order,
	no padding).

	CVODE's internal memory is not reachable through the library's interface,
	so the core record is our own: magic 0x464d4933, version 2, last method
	order (int32), last step size (double), 20 bytes. A restore continues from
	the saved time and state through CVodeReInit (order 1, last step as the
	initial step); CVODE then builds a fresh Newton matrix at its first step,
	so the direct and iterative module records are empty (0 bytes).
*/

#include <stdint.h>

#include <sundials/sundials_direct.h>
#include <sundials/sundials_nvector.h>

#ifdef __cplusplus
extern "C" {
#endif

long int CVodeSerializationSize(void * cvode_mem);
long int CVodeSerialize(void * cvode_mem, void ** cursor);
/* Bytes read, -1 for a wrong magic number, -2 for a wrong version (cursor then 8 bytes further).
   Sets the saved last step as CVODE's initial step. */
long int CVodeDeserialize(void * cvode_mem, void ** cursor);
/* The same, also handing out the saved last order and step (either may be null). */
long int CVodeDeserializeRecord(void * cvode_mem, void ** cursor, int * lastOrder, double * lastStep);

long int CVDlsSerializationSize(void * cvode_mem);
long int CVDlsSerialize(void * cvode_mem, void ** cursor);
long int CVDlsDeserialize(void * cvode_mem, void ** cursor);

long int CVSpilsSerializationSize(void * cvode_mem);
long int CVSpilsSerialize(void * cvode_mem, void ** cursor);
long int CVSpilsDeserialize(void * cvode_mem, void ** cursor);

/* int64 length L, then the L values. */
void SerializeNVector(void ** cursor, N_Vector v);
/* 0, or -1 when the stored length differs from the vector's (nothing copied, cursor unchanged). */
int DeSerializeNVector(void ** cursor, N_Vector v);

/* int64 ldata, then the ldata values. */
long int SerializeDlsMatSize(SUNDlsMat A);
void SerializeDlsMat(void ** cursor, SUNDlsMat A);
/* Skips the stored ldata and copies the matrix's own ldata values. */
void DeSerializeDlsMat(void ** cursor, SUNDlsMat A);

#ifdef __cplusplus
}
#endif

#endif /* VELOX_CVodeSerializationH */
