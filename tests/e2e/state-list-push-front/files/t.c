/* A stack of pending keys kept as a singly linked list. */
#include <stdlib.h>

typedef struct key_entry {
  int key;
  struct key_entry *next;
} key_entry;

typedef struct key_stack {
  key_entry *top;
  int depth;
} key_stack;

/* Pushed on the front of the caller's list. */
int key_push (key_entry **head, int key)
{
  key_entry *n;
  n = malloc (sizeof *n);
  if (n == NULL) return -1;
  n->key = key;
  n->next = *head;
  *head = n;
  return 0;
}

/* The same with the list head in a record. */
int stack_push (key_stack *s, int key)
{
  key_entry *n;
  n = malloc (sizeof *n);
  if (n == NULL) return -1;
  n->key = key;
  n->next = s->top;
  s->top = n;
  s->depth++;
  return 0;
}

/* Still reported: the new entry is lost when the key is refused. */
int key_push_checked (key_entry **head, int key)
{
  key_entry *n;
  n = malloc (sizeof *n);
  if (n == NULL) return -1;
  n->key = key;
  if (key < 0) return -1;
  n->next = *head;
  *head = n;
  return 0;
}

/* Still reported: the allocation is not tested. */
int key_push_untested (key_entry **head, int key)
{
  key_entry *n;
  n = malloc (sizeof *n);
  n->key = key;
  n->next = *head;
  *head = n;
  return 0;
}

/* Still reported: the entry is released while the list holds it. */
int key_push_and_free (key_entry **head, int key)
{
  key_entry *n;
  n = malloc (sizeof *n);
  if (n == NULL) return -1;
  n->key = key;
  n->next = *head;
  *head = n;
  free (n);
  return 0;
}
