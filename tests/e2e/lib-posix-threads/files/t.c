/* Threads under the POSIX library: its thread and semaphore calls are
** annotated, so a worker that is started, signalled, waited for and
** joined checks clean (out threads, keys, values and results, null
** attributes and arguments), and the faults are still found: a null
** thread, a null mutex, and thread-specific data used without a test. */
#include <pthread.h>
#include <semaphore.h>

static pthread_mutex_t lock;
static pthread_cond_t ready;
static pthread_rwlock_t table;
static pthread_key_t key;
static pthread_once_t once = PTHREAD_ONCE_INIT;
static sem_t slots;
static int done = 0;

static void setup (void)
{
  (void) pthread_mutex_init (&lock, NULL);
  (void) pthread_cond_init (&ready, NULL);
  (void) pthread_rwlock_init (&table, NULL);
  (void) pthread_key_create (&key, NULL);
  (void) sem_init (&slots, 0, 0);
}

static /*@null@*/ void *work (/*@null@*/ void *arg)
{
  (void) pthread_mutex_lock (&lock);
  done = 1;
  (void) pthread_cond_signal (&ready);
  (void) pthread_mutex_unlock (&lock);
  (void) pthread_rwlock_rdlock (&table);
  (void) pthread_rwlock_unlock (&table);
  (void) pthread_setspecific (key, arg);
  (void) sem_post (&slots);
  return NULL;
}

static int run (void)
{
  pthread_t thread;
  pthread_attr_t attr;
  void *result;
  int value;

  (void) pthread_attr_init (&attr);
  if (pthread_create (&thread, &attr, work, NULL) != 0)
    {
      (void) pthread_attr_destroy (&attr);
      return 1;
    }
  (void) pthread_attr_destroy (&attr);
  (void) pthread_mutex_lock (&lock);
  while (done == 0)
    {
      (void) pthread_cond_wait (&ready, &lock);
    }
  (void) pthread_mutex_unlock (&lock);
  (void) sem_wait (&slots);
  (void) sem_getvalue (&slots, &value);
  (void) pthread_join (thread, &result);
  if (pthread_equal (thread, pthread_self ()))
    {
      return 1;
    }
  return result == NULL ? value : 1;
}

static int faults (void)
{
  pthread_mutex_t *none = NULL;
  char *name;

  (void) pthread_create (NULL, NULL, work, NULL);
  (void) pthread_mutex_lock (none);
  name = pthread_getspecific (key);
  return (int) *name;
}

int main (void)
{
  int status;

  (void) pthread_once (&once, setup);
  status = run ();
  (void) pthread_key_delete (key);
  (void) sem_destroy (&slots);
  (void) pthread_rwlock_destroy (&table);
  (void) pthread_cond_destroy (&ready);
  (void) pthread_mutex_destroy (&lock);
  return status + faults ();
}
