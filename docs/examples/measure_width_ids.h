/* Resource numbers of the measurement example, shared by its script and its
 * code. */
#ifndef MEASURE_WIDTH_IDS_H
#define MEASURE_WIDTH_IDS_H

#define IDD_WIDTH 100
/* The measurement field: the edit, its spinner, its unit and its caption,
 * four consecutive numbers in this order. */
#define IDC_WIDTH 201
#define IDC_WIDTH_SPIN 202
#define IDC_WIDTH_UNIT 203
#define IDC_WIDTH_CAPTION 204

#endif
